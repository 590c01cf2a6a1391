#pragma once

#include <QObject>

class HelpViewer;
class TForm1;

enum class HelpCommand { Contents, Context };

// The one route of the application's help requests. Installed on the main
// window when the program starts and removed when it ends; while installed,
// every request is shown in the help viewer that the main window owns and
// counts as handled, so no other viewer is started.
class HelpHook : public QObject
{
    Q_OBJECT
public:
    // Installs the hook (once), with the main window's help viewer.
    static HelpHook* install(TForm1& form);
    static void remove(TForm1& form);
    static HelpHook* of(const TForm1& form);

    // True when the request was handled.
    bool request(HelpCommand command, int context = 0);
    HelpViewer* viewer() const;

private:
    explicit HelpHook(TForm1& form);
    TForm1& m_form;
};
