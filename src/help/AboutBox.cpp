/*
 * Builds the modal About dialog: a fixed-size white window whose logo, name, trademark, version
 * and web-address labels sit at absolute pixel positions. The web-address label acts as a link
 * through eventFilter, which sends a left click to Label2Click. showEvent centres the dialog on a
 * screen before it appears and then gives the OK button focus.
 */
#include "help/AboutBox.h"

#include "help/WebLinks.h"
#include "platform/Colours.h"
#include "platform/Fonts.h"
#include "platform/Shell.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVersionNumber>

namespace
{

QLabel* label(QWidget* parent, const QString& text, const QRect& place, const QFont& font,
              const QColor& colour, Qt::Alignment alignment)
{
    // The label is a child of parent, so the dialog deletes it. Its text colour is set through the
    // palette's WindowText role.
    auto* l = new QLabel(text, parent);
    l->setGeometry(place);
    l->setFont(font);
    l->setAlignment(alignment);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    return l;
}

// "Version 1.0" for the program's 1.0.x: the box names the release, not the build.
QString versionText()
{
    // A version string that does not parse gives a null version, whose segments read as 0, so the
    // text becomes "Version 0.0".
    const QVersionNumber version = QVersionNumber::fromString(QStringLiteral(CORVALO_VERSION));
    return QCoreApplication::translate("TAboutForm", "Version %1.%2")
        .arg(version.majorVersion())
        .arg(version.minorVersion());
}

} // namespace

TAboutForm::TAboutForm(const AppEnv& env, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_env(env)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(tr("About"));
    setModal(true);
    // The size is fixed because every child below has an absolute geometry.
    setFixedSize(341, 214);
    // Without auto-fill, the white Window colour set below would not be painted behind the labels.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;

    Image1 = new QLabel(this);
    Image1->setGeometry(66, 20, 30, 31);
    Image1->setAlignment(Qt::AlignCenter);
    // The pixmap is rendered at the device pixel ratio, so the logo stays sharp on high-density
    // screens.
    Image1->setPixmap(
        QIcon(QStringLiteral(":/art/logo.svg")).pixmap(QSize(30, 31), devicePixelRatioF()));

    Label4 = label(this, tr("Professor Quellmar's"), QRect(105, 16, 170, 20), Fonts::sans(16, true),
                   Colours::navy, centred);
    Label3 = label(this, QStringLiteral("Corvalo"), QRect(105, 32, 116, 20), Fonts::sans(16, true),
                   Colours::navy, centred);
    // "TM" starts at 225, just past the end of Label3 (105 + 116 = 221), two pixels lower and in a
    // smaller font, as a superscript.
    Label5 = label(this, QStringLiteral("TM"), QRect(225, 34, 16, 13), Fonts::sans(11),
                   Colours::navy, left);
    Label1 =
        label(this, versionText(), QRect(0, 76, 337, 16), Fonts::sans(13, true), Qt::red, centred);

    QFont link = Fonts::sans(13);
    link.setUnderline(true);
    Label2 = label(this, WebLinks::startPage(), QRect(0, 120, 345, 20), link, Qt::blue, centred);
    Label2->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so the dialog watches the label's mouse events itself.
    Label2->installEventFilter(this);

    Button1 = new QPushButton(tr("OK"), this);
    Button1->setGeometry(133, 168, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutForm::Label2Click()
{
    m_env.shell->openUrl(WebLinks::startPage());
}

bool TAboutForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Label2 && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Only a left-button release inside the label counts, so a press dragged off the label
        // does not open the page.
        if (mouse->button() == Qt::LeftButton &&
            Label2->rect().contains(mouse->position().toPoint())) {
            m_env.run([this] { Label2Click(); });
            // Returning true consumes the release. Every other event goes on to QDialog below.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TAboutForm::showEvent(QShowEvent* event)
{
    // Centred on the screen, whatever the main window's place.
    QScreen* screen = parentWidget() ? parentWidget()->screen() : nullptr;
    // With no parent, or a parent not on any screen, the primary screen is used. With no screen at
    // all, the position is left unchanged.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        // frameGeometry includes the window frame, so the whole window is centred within the
        // screen's available area.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
    // Focus is set after the base showEvent, so the OK button is focused when the dialog appears.
    Button1->setFocus();
}
