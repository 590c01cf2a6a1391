#pragma once

#include <QString>
#include <QStringList>

// Hands a web address to the user's browser. Tests record the addresses.
class Shell
{
public:
    virtual ~Shell() = default;
    virtual void openUrl(const QString& url) = 0;
};

class DesktopShell : public Shell
{
public:
    void openUrl(const QString& url) override;
};

class RecordingShell : public Shell
{
public:
    void openUrl(const QString& url) override { urls << url; }
    QStringList urls;
};
