#pragma once

#include "meter/MeterWindow.h"
#include "platform/RunSpan.h"

class QLabel;

// The simple meter window: the elapsed time and the cost of the running meeting
// in very large type, counted from the cost per hour of the present attendees.
// Two displays: the full one (maximized, banner, Pause and Stop) and the compact
// one (a small always-on-top window with the two lines only), switched by the
// caption bar's maximize and restore buttons. Closing it hands the time and the
// cost back to the main window.
class TDispForm : public MeterWindow
{
    Q_OBJECT
public:
    TDispForm(Meeting& meeting, const AppEnv& env);
    ~TDispForm() override;

    // ---- Controls ----------------------------------------------------------
    QLabel* LabelTime = nullptr;
    QLabel* LabelCost = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Image1 = nullptr;

    // ---- State -------------------------------------------------------------
    long double BaseCost = 0; // cost counted before the current run
    int BaseSeconds = 0;      // whole seconds counted before the current run

    // ---- Handlers and operations ------------------------------------------
    void FormActivate() override;
    void Timer1Timer() override;
    void Button1Click();
    void FormClose();
    void FormPaint() override;
    RunSpan SplitRun() const;
    void ArrangeDisplay() override;
    void FitLabels();

    // Start: counts on from the meeting's totals at this cost per hour; shows
    // the meter, and the run begins when the window becomes active.
    void startRun(long double costPerHour);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setLabelPoints(int points);
    void markRunBegan();

    bool m_closing = false;
};
