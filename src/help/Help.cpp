// Help, web links and the About box: the main window's handlers.
#include "app/Unit1.h"
#include "help/AboutBox.h"
#include "help/HelpHook.h"
#include "help/HelpViewer.h"
#include "help/WebLinks.h"
#include "platform/Shell.h"

// The pictures and help pages are compiled into the core library. A static
// library leaves out an object file that nothing refers to, so the resources
// are registered from here: this file is always linked, since the main
// window's menu refers to its handlers.
static int registerResources()
{
    Q_INIT_RESOURCE(corvalo);
    return 0;
}
[[maybe_unused]] static const int resourcesRegistered = registerResources();

namespace
{

// The hook is installed at start-up; asking before that (a main window built
// without it) installs it on first use rather than dropping the request.
HelpHook& helpHook(TForm1& form)
{
    if (HelpHook* hook = HelpHook::of(form))
        return *hook;
    return *HelpHook::install(form);
}

} // namespace

void TForm1::HelpFile1Click()
{
    helpHook(*this).request(HelpCommand::Contents);
}

void TForm1::BtnHelpClick()
{
    helpHook(*this).request(HelpCommand::Context, HelpViewer::AttendeesTopic);
}

void TForm1::BtnHelp2Click()
{
    helpHook(*this).request(HelpCommand::Context, HelpViewer::AgendaTopic);
}

void TForm1::GotoWebsite1Click()
{
    shell().openUrl(WebLinks::startPage());
}

void TForm1::ellaFriend1Click()
{
    shell().openUrl(WebLinks::tellAFriendPage());
}

void TForm1::About1Click()
{
    if (!AboutForm)
        AboutForm = new TAboutForm(*this, this);
    AboutForm->exec();
}
