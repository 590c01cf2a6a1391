/*
 * Routes the main window's help requests to its HelpViewer. install creates the viewer if absent,
 * plus a hook parented to the window. of finds that hook again as a direct child, and remove
 * deletes it.
 */
#include "help/HelpHook.h"

#include "app/Unit1.h"
#include "help/HelpViewer.h"
#include "platform/Shell.h"

HelpHook::HelpHook(TForm1& form) : QObject(&form), m_form(form)
{
    setObjectName(QStringLiteral("HelpHook"));
}

HelpHook* HelpHook::install(TForm1& form)
{
    // Installing twice returns the hook already present.
    if (HelpHook* hook = of(form))
        return hook;
    if (!form.Help) {
        form.Help = new HelpViewer(&form);
        // A web address on a help page opens like every other link of the program.
        form.Help->onExternalLink = [&form](const QUrl& url) {
            form.shell().openUrl(url.toString());
        };
    }
    return new HelpHook(form);
}

void HelpHook::remove(TForm1& form)
{
    // When no hook is installed, of returns null and deleting null does nothing.
    delete of(form);
}

HelpHook* HelpHook::of(const TForm1& form)
{
    return form.findChild<HelpHook*>(QString(), Qt::FindDirectChildrenOnly);
}

HelpViewer* HelpHook::viewer() const
{
    return m_form.Help;
}

bool HelpHook::request(HelpCommand command, int context)
{
    // Relies on install having created the viewer.
    HelpViewer& viewer = *m_form.Help;
    switch (command) {
    case HelpCommand::Contents:
        viewer.showContents();
        return true;
    case HelpCommand::Context:
        viewer.showContext(context);
        return true;
    }
    // Reached only for a value outside HelpCommand.
    return false;
}
