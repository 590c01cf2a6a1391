#pragma once

#include "meeting/CueWatch.h"
#include "meeting/MeetingClock.h"
#include "meeting/MeterDisplay.h"
#include "platform/AppEnv.h"
#include "records/RecordTable.h"

#include <QPointer>
#include <QWidget>

class Meeting;
class QKeyEvent;
class QLabel;
class QTimer;
class QToolButton;
class QWindow;
class SpeakerStrip;
struct RunResult;

// What the simple meter and the agenda meter have in common as windows: a
// top-level window of their own (with its own taskbar entry while the main
// window is hidden), the two displays switched by the caption bar's maximize
// and restore buttons or Ctrl+M, Space pausing and running again, Escape and
// Enter stopping and any other key closing the window, a run that begins when
// the window becomes active after Start has shown it, and a one-second tick
// that fires just after each whole second of the run.
//
// The run itself (its time, cost, pauses and items) is the meeting clock's:
// the meter shows the clock's figures and sends it the user's commands.
//
// Switching the display only resizes the window and changes its stays-on-top
// state on the native window that exists: the window is never made anew.
class MeterWindow : public QWidget
{
    Q_OBJECT
public:
    MeterWindow(Meeting& meeting, const AppEnv& env);

    enum class RunState { Paused, Running };
    bool running() const { return m_runState == RunState::Running; }

    // The run this meter shows.
    const MeetingClock& clock() const { return m_clock; }
    MeterDisplay display() const { return m_display; }

    // The caption bar's buttons: maximized gives the full display, restored
    // the compact one (unless the window is only being widened), minimizing
    // changes nothing.
    void followWindowState(Qt::WindowStates newState);
    // Runs while the window system's answer to the meter's own last request
    // (Start's maximized window, a switch of display) is awaited: whatever
    // state it reports then (tiled, maximized, or none at all) is its answer,
    // never the user's choice, and the display stays the one asked for.
    // True only while fitLabels widens the compact window.
    bool widening() const { return m_widening; }
    // Options > Sound Cues, for the runs from now on: a short sound when the
    // item being timed passes its budget and when the meeting passes its total.
    // Without a player that can sound, the meter stays silent.
    void setSoundCues(bool on);
    bool soundCues() const { return m_soundCues; }
    // Stop: closing the window ends the run.
    void stop();
    virtual void togglePause() = 0;
    // Ctrl+M: the full display becomes the compact one and back.
    void toggleDisplay();
    bool activationPending() const { return m_activationPending; }
    bool timerOn() const { return m_timerOn; }
    // Milliseconds from now to just after the next whole second of the run.
    int nextTickDelay() const;

    virtual void beginRun() = 0;
    // The timer's tick: the clock works out its figures at the present time,
    // and the next tick comes just after the next whole second.
    void tick();
    virtual void arrangeDisplay() = 0;
    virtual void paintRule() = 0;

    // Shows the window maximized; the run begins when it becomes active (or
    // after a short grace, should the window system never activate it).
    void showMaximizedForRun();

    // Options > Speaking Time, for the runs started from now on.
    void setSpeakingTime(bool on) { m_speakingTime = on; }
    bool speakingTime() const { return m_speakingTime; }
    // The facilitator's mark (keys 1-9 and 0, a click in the strip, Backspace
    // for nobody): the attendee at this place among the present ones.
    void markSpeaker(int who);

    // How much larger than the design's screen (a client area of 1024 x 738)
    // the window is, in its narrower direction; at most 1 up to that size,
    // where both displays keep the design's measures.
    static double roomScale(const QSize& client);
    double roomScale() const { return roomScale(size()); }

signals:
    // The run ended and the meter handed it back (Stop, a key, the close box).
    void finished(const RunResult& result);
    // The meter told a screen reader this (paused, running, the item being
    // timed, a budget warning).
    void announced(const QString& text);

protected:
    // The meter's controls and timers carry these object names, for the tools
    // that read the window (and the tests).
    template <class T> T* named(T* object, const char* name)
    {
        object->setObjectName(QLatin1String(name));
        return object;
    }

    QToolButton* pauseButton = nullptr; // Pause/Run: its caption tells what a click does
    QToolButton* stopButton = nullptr;  // Stop
    QLabel* pausedMarker = nullptr;     // "Paused", shown while the run is paused
    SpeakerStrip* speakerStrip = nullptr; // the full display's speakers, while counted
    QLabel* speakerValue = nullptr;       // the compact display's speaker and their time

    // Speaking time for the run just started, when the option is on: the
    // present attendees as the list holds them now.
    void startSpeakers();
    // The names the attendees have as the run ends (a rename while it ran).
    void settleSpeakerNames();
    // The strip and the compact line, as the figures say; a screen reader
    // hears a change of speaker.
    void showSpeakers(const ClockFigures& figures);
    // The full display's strip along the bottom of the window, when speaking
    // time is counted: its height (0 when there is none), which the figures
    // above leave free.
    int placeSpeakerStrip(double zoom);
    int stripHeight() const { return m_stripHeight; }
    // The compact display's speaker line under the figures: its extra height
    // (0 when speaking time is not counted).
    int compactSpeakerHeight(int lineHeight) const;
    void placeCompactSpeaker(const QPoint& topLeft, const QFont& font);
    // The compact display's line: the speaker and their time, or nobody.
    void showSpeakerLine(const ClockFigures& figures);

    // The state, the Pause/Run button's caption and the paused marker together.
    void setRunState(RunState state);
    // Pause and Run: the clock, the timer and the Pause/Run button together.
    void pauseRun();
    void resumeRun();
    // Tells the meeting the clock's figures (every tick, pause and switch).
    void publishFigures();
    // Shows the clock's figures: after every command and every tick.
    virtual void showFigures(const ClockFigures& figures) = 0;
    // Keys the meter answers itself, before a key ends the run; true when used.
    virtual bool meterKey(const QKeyEvent* key);
    // Tells a screen reader what changed (the window's description, with its event).
    void announce(const QString& text);
    // The "Paused" marker, made after the window's own controls (a screen
    // reader reads it after them) and hidden while the run is running.
    void addPausedMarker();
    // The marker at a height, its type in proportion, its top left corner at
    // the point; rightAligned puts its top right corner there.
    void placePausedMarker(const QPoint& corner, int height, bool rightAligned = false);
    // Pause/Run and Stop: never focused, since a key pressed in the meter closes it.
    QToolButton* makeRunButton(const QString& text, const QRect& geometry);
    void disarmActivation() { m_activationPending = false; }
    void setTimerOn(bool on);
    // After a tick: the next one just after the next whole second.
    void rearmTimer();
    void setStaysOnTop(bool on);
    QSize frameExtra() const; // outer size minus client size
    // The compact display's place: the frame's top left corner and outer size.
    void placeFrame(const QPoint& topLeft, const QSize& outer);
    // Widens the compact window until its right-most figure ends at \a right.
    void growCompactTo(int right);
    // The compact display's width fit: the cost figure, and while paused the
    // marker, which stands beside the time figure, end inside the window.
    void fitCompact(const QLabel* time, const QLabel* cost);
    // Pause and Stop at a size, their type grown by zoom from the design's.
    void sizeButtons(const QSize& size, double zoom);
    QPoint screenOrigin() const;
    // A key reaching any control closes the meter as one reaching the window does.
    void closeOnKeysEverywhere();

    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    Meeting& m_meeting;
    const AppEnv m_env;
    MeetingClock m_clock;
    MeterDisplay m_display = MeterDisplay::Full;

private:
    // One tick a second while running: a precise single-shot timer, re-armed
    // after each tick to fire just after the next whole second of the run.
    QTimer* m_tickTimer = nullptr;
    QTimer* m_answerTimer = nullptr;
    bool m_widening = false;
    RunState m_runState = RunState::Paused;
    bool m_timerOn = false;
    bool m_activationPending = false;
    // The compact display's place, kept so that margins the window system
    // reports late (a window made anew) still give that place exactly.
    QRect m_compactFrame;
    QSize m_usedExtra;
    bool m_placing = false;
    // The window system may answer the switch to the compact display late,
    // with the size of the window it restores: until it has shown the compact
    // frame once (or a short while has passed), such an answer is corrected.
    bool m_settling = false;
    QTimer* m_settleTimer = nullptr;
    bool m_keepQueued = false;
    int m_corrections = 0; // corrections of the compact frame since it was placed
    void putCompactFrame();
    void keepCompactFrame();
    // The state the window system reported last, and the window it reports for.
    Qt::WindowStates m_reported = Qt::WindowNoState;
    QPointer<QWindow> m_watchedHandle;
    bool m_requesting = false; // the meter itself is changing the window state
    void watchHandle();
    void followWindowSystemSize();
    void windowSystemReported(Qt::WindowStates state);
    // Asks the window system for the state, as the meter's own request.
    void requestState(Qt::WindowStates state);
    bool handleKey(QKeyEvent* key);
    bool m_controlAlone = false; // Control is down and no other key came yet
    bool m_shiftAlone = false;   // the same for Shift, while speaking time is counted
    QFont m_buttonFont;          // the buttons' own type, at the design's size
    CueWatch m_cueWatch;
    bool m_soundCues = false;
    void cueFigures();
    bool m_speakingTime = false;
    // The present attendees whose speaking time the run counts, by their rows.
    QVector<RecordTable::Bookmark> m_speakerRows;
    int m_shownSpeaker = -1;
    int m_stripHeight = 0;
    // An attendee deleted while speaking ends their turn.
    void followAttendees();
};
