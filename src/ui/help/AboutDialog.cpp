/*
 * Builds a fixed-size modal box from labels placed at set pixel positions: a logo, two title
 * lines, a trademark mark, the release version and an underlined web address, with an OK button
 * that accepts. The address is a plain label, not a rich-text link, so the dialog watches it with
 * its own event filter, and a left click on it opens the start page through the environment. Each
 * time it is shown, the box centres itself on a screen and puts focus on OK.
 */
#include "help/AboutDialog.h"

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

// Makes a child label at a fixed rectangle. A QLabel draws its text in the palette's WindowText
// colour, so the colour is set there; the parent owns and deletes the label.
QLabel* label(QWidget* parent, const QString& text, const QRect& place, const QFont& font,
              const QColor& colour, Qt::Alignment alignment)
{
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
    // Only the major and minor parts are shown, so "1.0.3" gives "Version 1.0".
    const QVersionNumber version = QVersionNumber::fromString(QStringLiteral(CORVALO_VERSION));
    return QCoreApplication::translate("AboutDialog", "Version %1.%2")
        .arg(version.majorVersion())
        .arg(version.minorVersion());
}

} // namespace

// The customize hint with title, system menu and close hints gives a title bar with no minimize or
// maximize buttons; the fixed-size hint keeps a thin, non-resizable border on Windows.
AboutDialog::AboutDialog(const AppEnv& env, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_env(env)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(tr("About"));
    setModal(true);
    setFixedSize(341, 214);
    // Without auto-fill the palette's Window colour is not painted, and the box would take the
    // style's background instead of white.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;

    logo = new QLabel(this);
    logo->setGeometry(66, 20, 30, 31);
    logo->setAlignment(Qt::AlignCenter);
    // The SVG is drawn at the widget's device pixel ratio so the logo stays sharp on high-DPI
    // screens.
    logo->setPixmap(
        QIcon(QStringLiteral(":/art/logo.svg")).pixmap(QSize(30, 31), devicePixelRatioF()));

    professor = label(this, tr("Professor Quellmar's"), QRect(105, 16, 170, 20),
                      Fonts::sans(16, true), Colours::navy, centred);
    productName = label(this, QStringLiteral("Corvalo"), QRect(105, 32, 116, 20),
                        Fonts::sans(16, true), Colours::navy, centred);
    // Placed just right of the product name, whose rectangle ends at x 221.
    trademark = label(this, QStringLiteral("TM"), QRect(225, 34, 16, 13), Fonts::sans(11),
                      Colours::navy, left);
    version =
        label(this, versionText(), QRect(0, 76, 337, 16), Fonts::sans(13, true), Qt::red, centred);

    QFont link = Fonts::sans(13);
    link.setUnderline(true);
    websiteLink =
        label(this, WebLinks::startPage(), QRect(0, 120, 345, 20), link, Qt::blue, centred);
    websiteLink->setCursor(Qt::PointingHandCursor);
    // Clicks on the label reach eventFilter below, which stands in for a link.
    websiteLink->installEventFilter(this);

    okButton = new QPushButton(tr("OK"), this);
    okButton->setGeometry(133, 168, 75, 25);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutDialog::openWebsite()
{
    openWebAddress(m_env, WebLinks::startPage());
}

// Only a left-button release that is still inside the label opens the page, so a press dragged off
// the label before release opens nothing.
bool AboutDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == websiteLink && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            websiteLink->rect().contains(mouse->position().toPoint())) {
            m_env.run([this] { openWebsite(); });
            // Returning true consumes the release; every other event goes on to the base filter.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AboutDialog::showEvent(QShowEvent* event)
{
    // Centred on the screen, whatever the main window's place.
    QScreen* screen = parentWidget() ? parentWidget()->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
    // Focus is set after the base show so OK holds it whenever the box opens.
    okButton->setFocus();
}
