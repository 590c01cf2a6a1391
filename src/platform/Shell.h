#pragma once

#include <QString>
#include <QStringList>

// Hands a web address to the user's browser.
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
