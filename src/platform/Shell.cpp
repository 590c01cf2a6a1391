#include "platform/Shell.h"

#include "platform/AppEnv.h"
#include "platform/Prompts.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

bool DesktopShell::openUrl(const QString& url)
{
    // True once a browser (or the desktop's opener) has been started; what it
    // does with the address is not seen from here.
    return QDesktopServices::openUrl(QUrl(url));
}

void openWebAddress(const AppEnv& env, const QString& url)
{
    if (env.shell->openUrl(url))
        return;
    env.prompts->showAddress(
        QCoreApplication::translate("Shell", "Web Page"),
        QCoreApplication::translate("Shell", "Corvalo could not open a web browser. To visit the "
                                             "page, copy its address into your browser:"),
        url);
}
