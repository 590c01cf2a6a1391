#include "app/AppSetup.h"

#include "platform/DeferredIcon.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QProxyStyle>

namespace
{

// Hints show after 200 milliseconds. The menu bar's extension arrow (shown
// only when the menu bar is too narrow for its titles) is made when first
// drawn: the style would otherwise read it from an image at start-up.
class HintDelayStyle : public QProxyStyle
{
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton ||
            icon == SP_ToolBarVerticalExtensionButton) {
            QPointer<QStyle> base(baseStyle());
            return DeferredIcon::make(
                [base, icon] { return base ? base->standardIcon(icon) : QIcon(); });
        }
        return QProxyStyle::standardIcon(icon, option, widget);
    }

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
    QApplication::setWindowIcon(DeferredIcon::fromFile(QStringLiteral(":/art/corvalo.svg")));
    QApplication::setStyle(new HintDelayStyle);
    // The program's face everywhere (menus, message boxes, the meters' buttons),
    // as in the main window; it also spares start-up loading a second typeface
    // for the few controls that take the default.
    QApplication::setFont(Fonts::sans(13));
}
