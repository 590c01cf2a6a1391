/*
 * Keeps at most one hook on each window as a direct QObject child, which is found again by type,
 * so install returns the hook already there and remove deletes it.
 */
#include "help/HelpHook.h"

#include "help/HelpViewer.h"

#include <QWidget>

HelpHook::HelpHook(QWidget& owner, const AppEnv& env) : QObject(&owner), m_owner(owner), m_env(env)
{
    setObjectName(QStringLiteral("HelpHook"));
}

HelpHook* HelpHook::install(QWidget& owner, const AppEnv& env)
{
    if (HelpHook* hook = of(owner))
        return hook;
    return new HelpHook(owner, env);
}

void HelpHook::remove(QWidget& owner)
{
    delete of(owner);
}

HelpHook* HelpHook::of(const QWidget& owner)
{
    return owner.findChild<HelpHook*>(QString(), Qt::FindDirectChildrenOnly);
}

HelpViewer* HelpHook::viewer()
{
    if (!m_viewer) {
        // The viewer is made on the first request and owned by the window; QPointer clears itself
        // if the viewer is destroyed, so the next request makes a new one.
        m_viewer = new HelpViewer(m_env, &m_owner);
    }
    return m_viewer;
}

bool HelpHook::request(HelpCommand command, int context)
{
    HelpViewer& help = *viewer();
    switch (command) {
    case HelpCommand::Contents:
        help.showContents();
        return true;
    case HelpCommand::Context:
        help.showContext(context);
        return true;
    }
    // Reached only by a command value outside the enum.
    return false;
}
