#pragma once

#include <optional>

// What a screen reader is told about the program's own kinds of windows and
// controls that Qt cannot describe by itself: a meter window and the
// history window are windows (not fillers), and a picture that opens a web page is a link.
// Installed once; safe to call again.
void installAccessibility();

// Whether assistive technology (a screen reader) is running: Qt's own answer,
// unless a test has set one (std::nullopt goes back to Qt's).
bool assistiveTechnologyActive();
void setAssistiveTechnologyActive(std::optional<bool> active);
