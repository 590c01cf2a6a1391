#pragma once

#include "platform/Error.h"
#include "platform/Prompts.h"

#include <exception>

// Runs one handler that a control or menu item triggered. An error stops the
// handler and shows in the standard error box; nothing crosses the event loop.
template <class F> bool guarded(Prompts& prompts, F&& handler)
{
    try {
        handler();
        return true;
    } catch (const CorvaloError& e) {
        prompts.error(e.message());
    } catch (const std::exception& e) {
        prompts.error(QString::fromLocal8Bit(e.what()));
    }
    return false;
}
