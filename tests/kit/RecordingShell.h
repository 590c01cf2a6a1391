#pragma once

#include "platform/Shell.h"

#include <QStringList>

// Records the addresses it was asked to open; with opens false, no browser
// opens them.
class RecordingShell : public Shell
{
public:
    bool openUrl(const QString& url) override
    {
        urls << url;
        return opens;
    }
    QStringList urls;
    bool opens = true;
};
