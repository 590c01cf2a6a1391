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
    if (HelpHook* hook = of(form))
        return hook;
    // The viewer is made on the first request: building it reads and lays out
    // every help page, which a start-up has no need to wait for.
    auto* hook = new HelpHook(form);
    if (form.Help)
        hook->connectViewer();
    return hook;
}

HelpViewer& HelpHook::ensureViewer()
{
    if (!m_form.Help) {
        m_form.Help = new HelpViewer(&m_form);
        connectViewer();
    }
    return *m_form.Help;
}

void HelpHook::connectViewer()
{
    // A web address on a help page opens like every other link of the program.
    TForm1& form = m_form;
    form.Help->onExternalLink = [&form](const QUrl& url) { form.shell().openUrl(url.toString()); };
}

void HelpHook::remove(TForm1& form)
{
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
    HelpViewer& viewer = ensureViewer();
    switch (command) {
    case HelpCommand::Contents:
        viewer.showContents();
        return true;
    case HelpCommand::Context:
        viewer.showContext(context);
        return true;
    }
    return false;
}
