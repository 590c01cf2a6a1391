#pragma once

#include <QString>
#include <QStringList>

struct AppEnv;

// Hands a web address to the user's browser.
class Shell
{
public:
    virtual ~Shell() = default;
    // False when no browser could be asked to open the address.
    virtual bool openUrl(const QString& url) = 0;
};

// Opens a web address in the user's browser. Where no browser opens, a box
// shows the address, where the user can select and copy it.
void openWebAddress(const AppEnv& env, const QString& url);
