#pragma once

#include "platform/AppEnv.h"

#include <QObject>
#include <QPointer>

class HelpViewer;
class QWidget;

enum class HelpCommand { Contents, Context };

// The one route of the application's help requests. Installed on the main
// window when the program starts and removed when it ends; while installed,
// every request is shown in the one help viewer, made when help is first
// asked for, and counts as handled, so no other viewer is started.
class HelpHook : public QObject
{
    Q_OBJECT
public:
    // Installs the hook on the window (once).
    static HelpHook* install(QWidget& owner, const AppEnv& env);
    static void remove(QWidget& owner);
    static HelpHook* of(const QWidget& owner);

    // True when the request was handled.
    bool request(HelpCommand command, int context = 0);
    HelpViewer* viewer();

private:
    HelpHook(QWidget& owner, const AppEnv& env);
    QWidget& m_owner;
    const AppEnv m_env;
    QPointer<HelpViewer> m_viewer;
};
