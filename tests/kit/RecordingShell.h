#pragma once

#include "platform/Shell.h"

#include <QStringList>

// Records the addresses it was asked to open.
class RecordingShell : public Shell
{
public:
    void openUrl(const QString& url) override { urls << url; }
    QStringList urls;
};
