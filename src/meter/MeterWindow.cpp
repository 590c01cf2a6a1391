#include "meter/MeterWindow.h"

#include "meter/RunSpan.h"
#include "platform/Accessibility.h"
#include "platform/Clock.h"

#include <QKeyEvent>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>

namespace
{

// Translated where used: the translator is installed after these are made.
const char* const kPause = QT_TRANSLATE_NOOP("MeterWindow", "Pause");
const char* const kRun = QT_TRANSLATE_NOOP("MeterWindow", "Run");

// How long Start waits for the window system to activate the shown meter
// before it starts the run anyway (a window manager may refuse the focus).
constexpr int kActivationGraceMs = 500;

// Whether a key pressed in the meter ends the run (nearly every key does).
bool keyEndsRun(const QKeyEvent* key)
{
    // Any key closes the meter, Shift alone included. The one exception: while
    // assistive technology is active, the screen reader's own modifier keys
    // pressed alone (Insert, Caps Lock) are its commands, not the user's.
    if (!assistiveTechnologyActive())
        return true;
    const bool readerKey = key->key() == Qt::Key_Insert || key->key() == Qt::Key_CapsLock;
    return !(readerKey && !(key->modifiers() & ~Qt::KeypadModifier));
}

} // namespace

MeterWindow::MeterWindow(Meeting& meeting, const AppEnv& env)
    : QWidget(nullptr, Qt::Window), m_meeting(meeting), m_env(env)
{
    setWindowTitle(QStringLiteral("Corvalo"));
    // A window of its own with the desktop as owner: it keeps a taskbar entry
    // while the main window is hidden.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // Closing the meter hands back to the main window; it never ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setFocusPolicy(Qt::StrongFocus);

    tickTimer = new QTimer(this);
    tickTimer->setTimerType(Qt::PreciseTimer);
    tickTimer->setSingleShot(true);
    connect(tickTimer, &QTimer::timeout, this, [this] {
        if (m_timerOn)
            m_env.run([this] { tick(); });
    });
}

void MeterWindow::sizeNotification(Qt::WindowStates newState)
{
    // A minimized window that was maximized carries both states; minimizing
    // changes nothing, whatever it covers.
    if (newState & Qt::WindowMinimized)
        return;
    if (newState & Qt::WindowMaximized) {
        displayMode = 0;
        arrangeDisplay();
    } else if (!widening) {
        displayMode = 1;
        arrangeDisplay();
    }
}

void MeterWindow::stop()
{
    close();
}

int MeterWindow::nextTickDelay() const
{
    return nextTickDelayMs(intervalStart, m_env.clock->nowMs());
}

void MeterWindow::showMaximizedForRun()
{
    m_activationPending = true;
    showMaximized();
    raise();
    activateWindow();
    QTimer::singleShot(kActivationGraceMs, this, [this] {
        if (m_activationPending && isVisible())
            m_env.run([this] { beginRun(); });
    });
}

void MeterWindow::setRunState(RunState state)
{
    m_runState = state;
    pauseButton->setText(tr(state == RunState::Running ? kPause : kRun));
}

QToolButton* MeterWindow::speedButton(const QString& text, const QRect& geometry)
{
    auto* b = new QToolButton(this);
    b->setText(text);
    b->setFocusPolicy(Qt::NoFocus);
    b->setGeometry(geometry);
    return b;
}

void MeterWindow::setTimerOn(bool on)
{
    m_timerOn = on;
    if (on)
        tickTimer->start(nextTickDelay());
    else
        tickTimer->stop();
}

void MeterWindow::rearmTimer()
{
    if (m_timerOn)
        tickTimer->start(nextTickDelay());
}

void MeterWindow::setStaysOnTop(bool on)
{
    if (bool(windowFlags() & Qt::WindowStaysOnTopHint) == on)
        return;
    // Changing the flags of a shown window hides it; the state changes that
    // come with hiding and showing it again are not the user's.
    const bool wasVisible = isVisible();
    m_changingFlags = true;
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (wasVisible)
        show();
    m_changingFlags = false;
}

QSize MeterWindow::frameExtra() const
{
    // The margins of the native window as it is now: the switch to or from
    // always-on-top makes the native window anew, and the widget's own record
    // of its frame may still be that of the maximized window.
    if (const QWindow* h = windowHandle()) {
        const QMargins m = h->frameMargins();
        return QSize(m.left() + m.right(), m.top() + m.bottom());
    }
    return frameGeometry().size() - geometry().size();
}

void MeterWindow::placeFrame(const QPoint& topLeft, const QSize& outer)
{
    m_placing = true;
    m_compactFrame = QRect(topLeft, outer);
    m_usedExtra = frameExtra();
    resize(outer - m_usedExtra);
    if (QWindow* h = windowHandle())
        h->setFramePosition(topLeft);
    else
        move(topLeft);
    m_placing = false;
}

void MeterWindow::growCompactTo(int right)
{
    // The compact window only grows here; the next switch into the compact
    // display sets its base width again.
    if (width() + frameExtra().width() - 27 < right) {
        widening = true;
        resize(right + 27 - frameExtra().width(), height());
        widening = false;
    }
}

QPoint MeterWindow::screenOrigin() const
{
    const QScreen* s = screen();
    return s ? s->geometry().topLeft() : QPoint(0, 0);
}

void MeterWindow::closeOnKeysEverywhere()
{
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

bool MeterWindow::event(QEvent* e)
{
    // Only the activation that follows Start's showing begins a run; the window
    // system activates the window again after every switch of display or of
    // program, and that must not restart the count.
    if (e->type() == QEvent::WindowActivate && m_activationPending)
        m_env.run([this] { beginRun(); });
    // The window system may tell the frame of a window made anew only after
    // it was placed: the compact display is placed again with those margins.
    if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && displayMode == 1 &&
        !m_placing && !widening && m_compactFrame.isValid() &&
        !(windowState() & Qt::WindowMaximized) && frameExtra() != m_usedExtra) {
        // The width the window has now (the width fit may have widened it).
        const int width = std::max(m_compactFrame.width(), this->width() + m_usedExtra.width());
        placeFrame(m_compactFrame.topLeft(), QSize(width, m_compactFrame.height()));
    }
    // Shortcuts of other windows never see a key meant to close the meter.
    if (e->type() == QEvent::ShortcutOverride) {
        e->accept();
        return true;
    }
    return QWidget::event(e);
}

void MeterWindow::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::WindowStateChange && !m_changingFlags)
        sizeNotification(windowState());
    QWidget::changeEvent(e);
}

void MeterWindow::keyPressEvent(QKeyEvent* e)
{
    if (keyEndsRun(e))
        close();
}

void MeterWindow::paintEvent(QPaintEvent* e)
{
    QWidget::paintEvent(e);
    paintRule();
}

bool MeterWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::ShortcutOverride) {
        e->accept();
        return true;
    }
    if (e->type() == QEvent::KeyPress) {
        if (keyEndsRun(static_cast<QKeyEvent*>(e)))
            close();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}
