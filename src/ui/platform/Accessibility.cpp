/*
 * Gives Qt's accessibility layer its own descriptions for widgets it would otherwise report
 * generically. installAccessibility registers a factory once, and Qt then asks that factory about
 * each object by its class name. Two named window classes are answered as windows, and labels
 * flagged with the corvaloLink property are answered as links. For everything else the factory
 * returns null, which leaves those objects to Qt. A separate global override can replace Qt's own
 * answer about whether assistive technology is running.
 */
#include "platform/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace
{

// A picture that is clicked to open a web page.
class LinkPictureAccessible : public QAccessibleWidget
{
public:
    explicit LinkPictureAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Link) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Set so that a screen reader announces the picture as a link.
        s.linked = true;
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    // Only the press action is offered; any other name does nothing.
    void doAction(const QString& name) override
    {
        if (name != pressAction())
            return;
        // The same click the mouse gives it.
        const QPointF centre = QRectF(widget()->rect()).center();
        // Both a press and a release are sent at the widget's centre, so a handler reacting to
        // either one runs as it would for a real click.
        QMouseEvent press(QEvent::MouseButtonPress, centre, widget()->mapToGlobal(centre),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, widget()->mapToGlobal(centre),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget(), &release);
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return nullptr;
    // These two classes get Qt's generic widget interface, given the Window role.
    if (className == QLatin1String("MeterWindow") || className == QLatin1String("HistoryWindow"))
        return new QAccessibleWidget(w, QAccessible::Window);
    // Only labels whose corvaloLink property is true; other labels stay with Qt's default.
    if (className == QLatin1String("QLabel") && w->property("corvaloLink").toBool())
        return new LinkPictureAccessible(w);
    // Null lets Qt fall back to its other factories or its built-in interfaces.
    return nullptr;
}

} // namespace

void installAccessibility()
{
    // The flag keeps a second call from registering the factory again.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
}

namespace
{
std::optional<bool> g_assistiveOverride;
} // namespace

bool assistiveTechnologyActive()
{
    // A value set by setAssistiveTechnologyActive wins; std::nullopt falls back to Qt.
    return g_assistiveOverride.value_or(QAccessible::isActive());
}

void setAssistiveTechnologyActive(std::optional<bool> active)
{
    g_assistiveOverride = active;
}
