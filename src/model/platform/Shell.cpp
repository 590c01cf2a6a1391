/*
 * Asks the shell's browser first. Only when openUrl reports failure does it show a box from which
 * the user can copy the address.
 */
#include "platform/Shell.h"

#include "platform/AppEnv.h"
#include "platform/Prompts.h"

#include <QCoreApplication>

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
