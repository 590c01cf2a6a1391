#include "meter/MeterWindow.h"

#include "meter/SpeakerStrip.h"
#include "meeting/CostFormat.h"
#include "meeting/Meeting.h"
#include "meeting/RunSpan.h"
#include "platform/Accessibility.h"
#include "platform/Colours.h"
#include "platform/Clock.h"
#include "platform/CuePlayer.h"
#include "platform/Error.h"
#include "platform/WindowPlacement.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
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

// The design's screen: a client area of 1024 x 738 (a 1024 x 768 screen less
// the caption bar). Up to it the meters keep the design's measures.
constexpr QSize kDesignClient(1024, 738);

// How long after the switch to the compact display a late answer of the
// window system (the size of the window it restores) is still corrected; a
// window manager on a busy machine may take more than a second.
constexpr int kSettleMs = 3000;
// How often the compact frame is put back in that while: a desktop that
// refuses the size (a tiling one) keeps its own, and the meter lays itself
// out in what it got.
constexpr int kMaxCorrections = 3;

// How long the window system's answer to the meter's own request of a window
// state is awaited.
constexpr int kAnswerMs = 3000;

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
    : QWidget(nullptr, Qt::Window), m_meeting(meeting), m_env(env), m_clock(*env.clock)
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

    m_settleTimer = new QTimer(this);
    m_settleTimer->setSingleShot(true);
    m_settleTimer->setInterval(kSettleMs);
    connect(m_settleTimer, &QTimer::timeout, this, [this] {
        m_settling = false;
        followWindowSystemSize();
    });
    m_answerTimer = named(new QTimer(this), "answerTimer");
    m_answerTimer->setSingleShot(true);
    m_answerTimer->setInterval(kAnswerMs);
    connect(m_answerTimer, &QTimer::timeout, this, &MeterWindow::followWindowSystemSize);

    connect(&m_clock, &MeetingClock::figuresChanged, this, &MeterWindow::showFigures);
    connect(&m_clock, &MeetingClock::figuresChanged, this, &MeterWindow::cueFigures);

    speakerStrip = named(new SpeakerStrip(this), "speakerStrip");
    speakerStrip->hide();
    connect(speakerStrip, &SpeakerStrip::clicked, this,
            [this](int who) { m_env.run([this, who] { markSpeaker(who); }); });
    speakerValue = named(new QLabel(this), "speakerValue");
    speakerValue->hide();
    {
        QPalette sp = speakerValue->palette();
        sp.setColor(QPalette::WindowText, Colours::navy);
        speakerValue->setPalette(sp);
    }
    AttendeeList& attendees = meeting.attendees();
    for (auto change : {&RecordTable::rowRemoved, &RecordTable::dataChanged})
        connect(&attendees, change, this, &MeterWindow::followAttendees);

    m_tickTimer = named(new QTimer(this), "tickTimer");
    m_tickTimer->setTimerType(Qt::PreciseTimer);
    m_tickTimer->setSingleShot(true);
    connect(m_tickTimer, &QTimer::timeout, this, [this] {
        if (m_timerOn)
            m_env.run([this] { tick(); });
    });
}

void MeterWindow::followWindowState(Qt::WindowStates newState)
{
    // A minimized window that was maximized carries both states; minimizing
    // changes nothing, whatever it covers.
    if (newState & Qt::WindowMinimized)
        return;
    if (newState & Qt::WindowMaximized) {
        m_display = MeterDisplay::Full;
        arrangeDisplay();
    } else if (!m_widening) {
        m_display = MeterDisplay::Compact;
        arrangeDisplay();
    }
}

void MeterWindow::stop()
{
    close();
}

void MeterWindow::toggleDisplay()
{
    // The display is the one asked for, whatever the window system makes of
    // the request: each display lays itself out in the size the window gets.
    if (m_display != MeterDisplay::Full) {
        m_display = MeterDisplay::Full;
        requestState(Qt::WindowMaximized);
    } else {
        m_display = MeterDisplay::Compact;
        // A full display the window system never maximized has no state to
        // restore; the compact size is its request.
        if (windowState() & Qt::WindowMaximized)
            requestState(Qt::WindowNoState);
        else
            m_answerTimer->start();
    }
    arrangeDisplay();
}

void MeterWindow::requestState(Qt::WindowStates state)
{
    m_answerTimer->start();
    m_requesting = true;
    const bool maximized = state & Qt::WindowMaximized;
    // A window the desktop reported in that state already (a maximized answer
    // to the compact display) is asked again: the request has to reach it.
    if (QWindow* h = windowHandle();
        h && isVisible() && bool(windowState() & Qt::WindowMaximized) == maximized)
        h->setWindowStates(state);
    else if (maximized)
        showMaximized();
    else
        showNormal();
    m_requesting = false;
}

void MeterWindow::followWindowSystemSize()
{
    if (!isVisible() || (windowState() & Qt::WindowMinimized))
        return;
    // A desktop that refused the size without a word (a tiling one through
    // XWayland): the window takes the size it has, and the display is laid
    // out in it.
    const QSize real = windowSystemSize(*this);
    if (!real.isValid() || real == size())
        return;
    m_placing = true;
    resize(real);
    m_placing = false;
}

void MeterWindow::watchHandle()
{
    QWindow* h = windowHandle();
    if (!h || h == m_watchedHandle)
        return;
    m_watchedHandle = h;
    h->installEventFilter(this);
}

void MeterWindow::windowSystemReported(Qt::WindowStates state)
{
    const Qt::WindowStates before = m_reported;
    m_reported = state;
    // The answer to the meter's own request: a tiling desktop answers a
    // maximized window with a tiled one, and any desktop may keep the size
    // it has. The display stays; the resize that comes with it lays it out.
    if (m_answerTimer->isActive() || (state & Qt::WindowMinimized))
        return;
    // Only what the caption bar's buttons do switches the display: the window
    // maximized where it was not, or no longer maximized where it was. A state
    // reported again (a tiled window activated) changes nothing.
    if (bool(before & Qt::WindowMaximized) == bool(state & Qt::WindowMaximized))
        return;
    // After the widget has taken the new state from the window.
    QMetaObject::invokeMethod(
        this, [this, state] { followWindowState(state); }, Qt::QueuedConnection);
}

double MeterWindow::roomScale(const QSize& client)
{
    return std::min(double(client.width()) / kDesignClient.width(),
                    double(client.height()) / kDesignClient.height());
}

int MeterWindow::nextTickDelay() const
{
    return m_clock.nextTickDelay();
}

void MeterWindow::showMaximizedForRun()
{
    m_activationPending = true;
    m_display = MeterDisplay::Full;
    requestState(Qt::WindowMaximized);
    arrangeDisplay();
    raise();
    activateWindow();
    QTimer::singleShot(kActivationGraceMs, this, [this] {
        if (m_activationPending && isVisible())
            m_env.run([this] { beginRun(); });
    });
}

void MeterWindow::setRunState(RunState state)
{
    const bool changed = m_runState != state;
    m_runState = state;
    pauseButton->setText(tr(state == RunState::Running ? kPause : kRun));
    if (pausedMarker) {
        pausedMarker->setVisible(state == RunState::Paused);
        if (changed && isVisible())
            announce(state == RunState::Paused ? pausedMarker->text() : tr("Running"));
    }
}

void MeterWindow::tick()
{
    m_clock.tick();
    rearmTimer();
    if (timerOn())
        publishFigures();
}

void MeterWindow::pauseRun()
{
    setTimerOn(false);
    setRunState(RunState::Paused);
    m_clock.pause();
}

void MeterWindow::resumeRun()
{
    m_clock.resume();
    setTimerOn(true);
    setRunState(RunState::Running);
}

void MeterWindow::setSoundCues(bool on)
{
    m_soundCues = false;
    if (!on || !m_env.cues)
        return;
    try {
        m_env.cues->prepare();
        m_soundCues = true;
    } catch (const CorvaloError&) {
        // The option said why when it was turned on; a run goes on silent.
    }
}

void MeterWindow::cueFigures()
{
    const std::optional<Cue> cue = m_cueWatch.next(m_clock);
    if (cue && m_soundCues)
        m_env.cues->play(*cue);
}

void MeterWindow::publishFigures()
{
    m_meeting.setLiveFigures(m_clock.liveFigures(m_meeting.costFormat()));
}

void MeterWindow::addPausedMarker()
{
    pausedMarker = named(new QLabel(tr("Paused"), this), "pausedMarker");
    pausedMarker->setAutoFillBackground(true);
    pausedMarker->setAlignment(Qt::AlignCenter);
    // White on navy holds its contrast on the meter's white whatever the desktop.
    QPalette p = pausedMarker->palette();
    p.setColor(QPalette::Window, QColor(0, 0, 128));
    p.setColor(QPalette::WindowText, Qt::white);
    pausedMarker->setPalette(p);
    pausedMarker->setVisible(!running());
}

void MeterWindow::placePausedMarker(const QPoint& corner, int height, bool rightAligned)
{
    QFont f = pausedMarker->font();
    f.setPixelSize(std::max(height * 2 / 3, 1));
    f.setBold(true);
    pausedMarker->setFont(f);
    pausedMarker->resize(QFontMetrics(f).horizontalAdvance(pausedMarker->text()) + height, height);
    pausedMarker->move(rightAligned ? corner - QPoint(pausedMarker->width(), 0) : corner);
    pausedMarker->raise();
}

void MeterWindow::announce(const QString& text)
{
    setAccessibleDescription(text);
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
    emit announced(text);
}

QToolButton* MeterWindow::makeRunButton(const QString& text, const QRect& geometry)
{
    auto* b = new QToolButton(this);
    b->setText(text);
    b->setFocusPolicy(Qt::NoFocus);
    b->setGeometry(geometry);
    m_buttonFont = b->font();
    return b;
}

void MeterWindow::sizeButtons(const QSize& size, double zoom)
{
    QFont font = m_buttonFont;
    if (zoom > 1)
        font.setPixelSize(int(QFontInfo(m_buttonFont).pixelSize() * zoom));
    for (QToolButton* b : {pauseButton, stopButton}) {
        b->setFont(font);
        b->resize(size);
    }
}

void MeterWindow::setTimerOn(bool on)
{
    m_timerOn = on;
    if (on)
        m_tickTimer->start(nextTickDelay());
    else
        m_tickTimer->stop();
}

void MeterWindow::rearmTimer()
{
    if (m_timerOn)
        m_tickTimer->start(nextTickDelay());
}

void MeterWindow::setStaysOnTop(bool on)
{
    if (bool(windowFlags() & Qt::WindowStaysOnTopHint) == on)
        return;
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, on);
    // QWidget::setWindowFlags would make the native window anew (hidden, then
    // shown again with a state of its own choosing); the native window's own
    // flags change its state in place.
    overrideWindowFlags(flags);
    if (QWindow* h = windowHandle())
        h->setFlags(flags);
}

QSize MeterWindow::frameExtra() const
{
    // The margins of the native window as it is now: the widget's own record
    // of its frame may still be that of the maximized window.
    if (const QWindow* h = windowHandle()) {
        const QMargins m = h->frameMargins();
        return QSize(m.left() + m.right(), m.top() + m.bottom());
    }
    return frameGeometry().size() - geometry().size();
}

void MeterWindow::placeFrame(const QPoint& topLeft, const QSize& outer)
{
    m_compactFrame = QRect(topLeft, outer);
    m_corrections = 0;
    putCompactFrame();
    m_settling = true;
    m_settleTimer->start();
}

void MeterWindow::putCompactFrame()
{
    m_placing = true;
    m_usedExtra = frameExtra();
    resize(m_compactFrame.size() - m_usedExtra);
    if (QWindow* h = windowHandle())
        h->setFramePosition(m_compactFrame.topLeft());
    else
        move(m_compactFrame.topLeft());
    m_placing = false;
}

void MeterWindow::keepCompactFrame()
{
    m_keepQueued = false;
    if (m_display != MeterDisplay::Compact ||
        (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
        return;
    const QRect frame = windowHandle() ? windowHandle()->frameGeometry() : frameGeometry();
    const bool lateAnswer = m_settling && frame != m_compactFrame;
    // The window system may also tell the frame of the window only after it
    // was placed: the compact display is placed again with those margins.
    if ((lateAnswer || frameExtra() != m_usedExtra) && m_corrections < kMaxCorrections) {
        ++m_corrections;
        putCompactFrame();
    }
}

void MeterWindow::growCompactTo(int right)
{
    // The compact window only grows here; the next switch into the compact
    // display sets its base width again.
    if (width() + frameExtra().width() - 27 < right) {
        m_widening = true;
        resize(right + 27 - frameExtra().width(), height());
        m_compactFrame.setWidth(right + 27);
        m_widening = false;
    }
}

void MeterWindow::fitCompact(const QLabel* time, const QLabel* cost)
{
    int right = cost->x() + cost->width();
    if (speakerValue->isVisibleTo(this))
        right = std::max(right, speakerValue->x() + speakerValue->width());
    if (!running()) {
        pausedMarker->move(time->x() + time->width() + 10, pausedMarker->y());
        right = std::max(right, pausedMarker->x() + pausedMarker->width());
    }
    growCompactTo(right);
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
    watchHandle();
    // Only the activation that follows Start's showing begins a run; the window
    // system activates the window again after every switch of display or of
    // program, and that must not restart the count.
    if (e->type() == QEvent::WindowActivate && m_activationPending)
        m_env.run([this] { beginRun(); });
    // Looked at once the window system's news of this moment are all in: a
    // desktop may tell the size before the state it comes with.
    if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) &&
        m_display == MeterDisplay::Compact && !m_placing && !m_widening &&
        m_compactFrame.isValid() && !m_keepQueued) {
        m_keepQueued = true;
        QMetaObject::invokeMethod(this, &MeterWindow::keepCompactFrame, Qt::QueuedConnection);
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
    // The window system's reports arrive through the native window first
    // (windowSystemReported); a state set by a caller is the caption bar's
    // button as it reaches the meter, and the meter's own requests arrange
    // themselves.
    if (e->type() == QEvent::WindowStateChange && !e->spontaneous() && !m_requesting)
        followWindowState(windowState());
    QWidget::changeEvent(e);
}

void MeterWindow::startSpeakers()
{
    m_speakerRows.clear();
    m_shownSpeaker = -1;
    if (!m_speakingTime) {
        speakerStrip->setNames({});
        return;
    }
    QStringList names;
    for (const AttendeeList::Person& p : m_meeting.attendees().presentPeople()) {
        m_speakerRows.append(p.row);
        names.append(p.name);
    }
    speakerStrip->setNames(names);
    m_clock.countSpeakers(names);
}

void MeterWindow::settleSpeakerNames()
{
    const QHash<RecordTable::Bookmark, QString> names = m_meeting.attendees().namesByRow();
    for (int i = 0; i < m_speakerRows.size(); ++i)
        if (const auto it = names.constFind(m_speakerRows[i]); it != names.cend())
            m_clock.renameSpeaker(i, *it);
}

void MeterWindow::followAttendees()
{
    // Between runs the list is the user's: the last run is over.
    const int speaker = m_clock.speaking().speaker();
    if (m_clock.state() == ClockFigures::State::Stopped || speaker < 0 ||
        speaker >= m_speakerRows.size())
        return;
    // A row being typed in is no row yet: the next change looks again.
    const AttendeeList& attendees = m_meeting.attendees();
    if (attendees.viewRowCount() != attendees.rowCount())
        return;
    if (!attendees.bookmarks().contains(m_speakerRows[speaker]))
        m_clock.endTurnOf(speaker);
}

void MeterWindow::markSpeaker(int who)
{
    if (m_clock.markSpeaker(who))
        publishFigures();
}

void MeterWindow::showSpeakers(const ClockFigures& figures)
{
    const SpeakingTime& speaking = m_clock.speaking();
    if (!speaking.on())
        return;
    // Each display shows only its own part: a tick pays for what is seen.
    if (m_display == MeterDisplay::Full)
        speakerStrip->setFigures(figures.speaker, figures.speaking);
    else
        showSpeakerLine(figures);
    const QString name = speaking.names().value(figures.speaker);
    if (figures.speaker != m_shownSpeaker) {
        m_shownSpeaker = figures.speaker;
        if (isVisible())
            announce(figures.speaker < 0 ? tr("Nobody is speaking")
                                         : tr("%1 is speaking").arg(name));
    }
}

void MeterWindow::showSpeakerLine(const ClockFigures& figures)
{
    const QString name = m_clock.speaking().names().value(figures.speaker);
    speakerValue->setText(
        figures.speaker < 0
            ? tr("Nobody is speaking")
            : tr("%1: %2").arg(name, CostFormat::durationText(
                                         int(std::min<qint64>(figures.speakerSeconds, INT_MAX)))));
    speakerValue->adjustSize();
}

int MeterWindow::placeSpeakerStrip(double zoom)
{
    speakerValue->hide();
    if (!m_clock.speaking().on() || m_clock.speaking().count() == 0) {
        speakerStrip->hide();
        m_stripHeight = 0;
        return 0;
    }
    speakerStrip->setFigures(m_clock.figures().speaker, m_clock.figures().speaking);
    const int margin = int(20 * std::max(zoom, 1.0));
    speakerStrip->setZoom(zoom);
    // A quarter of the window at most: the figures keep the rest.
    const int strip = speakerStrip->heightFor(width() - 2 * margin, height() / 4);
    speakerStrip->setGeometry(margin, height() - strip - margin / 2, width() - 2 * margin, strip);
    speakerStrip->show();
    m_stripHeight = strip + margin;
    return m_stripHeight;
}

int MeterWindow::compactSpeakerHeight(int lineHeight) const
{
    return m_clock.speaking().on() ? lineHeight * 3 / 2 : 0;
}

void MeterWindow::placeCompactSpeaker(const QPoint& topLeft, const QFont& font)
{
    speakerStrip->hide();
    m_stripHeight = 0;
    if (!m_clock.speaking().on()) {
        speakerValue->hide();
        return;
    }
    speakerValue->setFont(font);
    showSpeakerLine(m_clock.figures());
    speakerValue->move(topLeft);
    speakerValue->show();
}

bool MeterWindow::meterKey(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    // Speaking time: 1 to 9 and 0 mark the first ten present attendees,
    // Backspace nobody. A key for nobody present does nothing at all. A
    // keyboard whose digits need Shift (AZERTY) gives them with Shift.
    if (m_clock.speaking().on() && !(mods & ~Qt::ShiftModifier)) {
        const int k = key->key();
        if (k >= Qt::Key_0 && k <= Qt::Key_9) {
            if (!key->isAutoRepeat()) {
                const int who = k == Qt::Key_0 ? 9 : k - Qt::Key_1;
                if (who < m_clock.speaking().count())
                    m_env.run([this, who] { markSpeaker(who); });
            }
            return true;
        }
        if (k == Qt::Key_Backspace && mods == Qt::NoModifier) {
            if (!key->isAutoRepeat())
                m_env.run([this] { markSpeaker(-1); });
            return true;
        }
    }
    if (key->key() == Qt::Key_Space && mods == Qt::NoModifier) {
        if (!key->isAutoRepeat())
            m_env.run([this] { togglePause(); });
        return true;
    }
    if (key->key() == Qt::Key_M && mods == Qt::ControlModifier) {
        if (!key->isAutoRepeat())
            m_env.run([this] { toggleDisplay(); });
        return true;
    }
    return false;
}

bool MeterWindow::handleKey(QKeyEvent* key)
{
    if (key->type() == QEvent::KeyRelease) {
        // Control pressed and let go alone ends the run as any key does; held
        // down, it may begin Ctrl+M.
        if (key->key() == Qt::Key_Control && m_controlAlone && !key->isAutoRepeat()) {
            m_controlAlone = false;
            close();
        }
        // Likewise Shift while speaking time is counted: held down, it may
        // begin a digit of a keyboard that needs Shift for digits.
        if (key->key() == Qt::Key_Shift && m_shiftAlone && !key->isAutoRepeat()) {
            m_shiftAlone = false;
            close();
        }
        return true;
    }
    if (key->key() == Qt::Key_Control && !(key->modifiers() & ~Qt::ControlModifier)) {
        m_controlAlone = true;
        return true;
    }
    if (key->key() == Qt::Key_Shift && m_clock.speaking().on() &&
        !(key->modifiers() & ~Qt::ShiftModifier)) {
        m_shiftAlone = true;
        return true;
    }
    m_controlAlone = false;
    m_shiftAlone = false;
    if (!meterKey(key) && keyEndsRun(key))
        close();
    return true;
}

void MeterWindow::keyPressEvent(QKeyEvent* e)
{
    handleKey(e);
}

void MeterWindow::keyReleaseEvent(QKeyEvent* e)
{
    handleKey(e);
}

void MeterWindow::paintEvent(QPaintEvent* e)
{
    QWidget::paintEvent(e);
    paintRule();
}

bool MeterWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == m_watchedHandle) {
        if (e->type() == QEvent::WindowStateChange && e->spontaneous())
            windowSystemReported(m_watchedHandle->windowStates());
        return false;
    }
    if (e->type() == QEvent::ShortcutOverride) {
        e->accept();
        return true;
    }
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease)
        return handleKey(static_cast<QKeyEvent*>(e));
    return QWidget::eventFilter(watched, e);
}
