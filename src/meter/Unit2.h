#pragma once

#include "platform/RunSpan.h"

#include <QWidget>

class QLabel;
class QTimer;
class QToolButton;
class TForm1;

// The simple meter window: the elapsed time and the cost of the running meeting
// in very large type, counted from the cost per hour of the present attendees.
// Two displays: the full one (maximized, banner, Pause and Stop) and the compact
// one (a small always-on-top window with the two lines only), switched by the
// caption bar's maximize and restore buttons. Closing it hands the time and the
// cost back to the main window.
class TDispForm : public QWidget
{
    Q_OBJECT
public:
    explicit TDispForm(TForm1& form1);
    ~TDispForm() override;

    // ---- Controls ----------------------------------------------------------
    QLabel* LabelTime = nullptr;
    QLabel* LabelCost = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Image1 = nullptr;
    QToolButton* Button1 = nullptr; // Pause/Run: its caption is the run state
    QToolButton* Button2 = nullptr; // Stop
    // One tick a second while running: a precise single-shot timer, re-armed
    // after each tick to fire just after the next whole second of the run.
    QTimer* Timer1 = nullptr;

    // ---- State -------------------------------------------------------------
    qint64 StartTime = 0;     // UTC milliseconds: start of the current run interval
    long double BaseCost = 0; // cost counted before the current run
    long double RateSum = 0;  // cost of the meeting per hour
    int BaseSeconds = 0;      // whole seconds counted before the current run
    quint8 DispMode = 0;      // 0 full display, 1 compact display
    bool Resizing = false;    // true only while FitLabels widens the window

    // ---- Handlers and operations ------------------------------------------
    void FormCreate();
    // Sees every change of the window state before the standard handling.
    void sizeNotification(Qt::WindowStates newState);
    void FormActivate();
    void Timer1Timer();
    void Button1Click();
    void Button2Click();
    void FormKeyDown();
    void FormClose();
    void FormPaint();
    RunSpan SplitRun() const;
    void ArrangeDisplay();
    void FitLabels();

    // Start's side: the carried totals and RateSum are set; shows the window
    // maximized, and the run begins when the window becomes active.
    void showForRun();
    bool activationPending() const { return m_activationPending; }
    bool running() const;
    // Milliseconds from now to just after the next whole second of the run.
    int nextTickDelay() const;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setTimerOn(bool on);
    void setLabelPoints(int points);
    void setStaysOnTop(bool on);
    QSize frameExtra() const; // outer size minus client size
    QPoint screenOrigin() const;

    TForm1& Form1;
    bool m_timerOn = false;
    bool m_activationPending = false;
    bool m_changingFlags = false;
    bool m_closing = false;
};
