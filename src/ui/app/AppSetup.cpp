/*
 * Sets the application's name, icon, tooltip delay and font, and works out the window-system
 * plugin list from the environment. preferredPlatform reads only its four arguments and returns
 * the value for QT_QPA_PLATFORM, or empty where Qt's own choice stands.
 */
#include "app/AppSetup.h"

#include "platform/Fonts.h"

#include <QApplication>
#include <QIcon>
#include <QProxyStyle>

namespace
{

// Hints show after 200 milliseconds.
class HintDelayStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == QStyle::SH_ToolTip_WakeUpDelay)
            return 200;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

} // namespace

void setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("Corvalo"));
    QApplication::setApplicationVersion(QStringLiteral(CORVALO_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.quellmar.Corvalo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/art/corvalo.svg")));
    // QApplication takes ownership of the style object.
    QApplication::setStyle(new HintDelayStyle);
    // The program's face everywhere (menus, message boxes, the meters' buttons),
    // as in the main window.
    QApplication::setFont(Fonts::sans(13));
}

QByteArray preferredPlatform(const QByteArray& sessionType, const QByteArray& display,
                             const QByteArray& waylandDisplay, const QByteArray& chosenPlatform)
{
    const bool wayland =
        !waylandDisplay.isEmpty() || sessionType.trimmed().toLower() == QByteArray("wayland");
    const bool x11 = !display.isEmpty();
    const QByteArray chosen = chosenPlatform.trimmed();
    // A list such as "xcb;wayland" is left exactly as the user wrote it.
    if (chosen.contains(';'))
        return {};
    // With WAYLAND_DISPLAY and DISPLAY both set and nothing chosen, this gives "xcb;wayland"; with
    // only WAYLAND_DISPLAY set, it gives "wayland".
    if (chosen.isEmpty()) {
        if (!wayland)
            return {};
        return x11 ? QByteArray("xcb;wayland") : QByteArray("wayland");
    }
    // The plugin's name, without its options (xcb:nograb).
    const QByteArray name = chosen.split(':').first().trimmed().toLower();
    // For example, "xcb:nograb" chosen on Wayland gives "xcb:nograb;wayland", so the options are
    // kept.
    if (name == "xcb" && wayland)
        return chosen + ";wayland";
    if (name.startsWith("wayland") && x11)
        return chosen + ";xcb";
    return {};
}
