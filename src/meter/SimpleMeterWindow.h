#pragma once

#include "meter/MeterWindow.h"
#include "meeting/RunSpan.h"

class QLabel;

// The simple meter window: the elapsed time and the cost of the running meeting
// in very large type, counted from the cost per hour of the present attendees.
// Two displays: the full one (maximized, banner, Pause and Stop) and the compact
// one (a small always-on-top window with the two lines only), switched by the
// caption bar's maximize and restore buttons. Closing it hands the time and the
// cost back to the main window.
class SimpleMeterWindow : public MeterWindow
{
    Q_OBJECT
public:
    SimpleMeterWindow(Meeting& meeting, const AppEnv& env);
    ~SimpleMeterWindow() override;

    // ---- Controls ----------------------------------------------------------
    QLabel* timeValue = nullptr;
    QLabel* costValue = nullptr;
    QLabel* costCaption = nullptr;
    QLabel* timeCaption = nullptr;
    QLabel* banner = nullptr;

    // ---- State -------------------------------------------------------------
    long double baseCost = 0; // cost counted before the current run
    int baseSeconds = 0;      // whole seconds counted before the current run

    // ---- Handlers and operations ------------------------------------------
    void beginRun() override;
    void tick() override;
    void togglePause() override;
    void finishRun();
    void paintRule() override;
    LiveFigures liveFigures() const override;
    RunSpan runSpan() const;
    void arrangeDisplay() override;
    void fitLabels();

    // Start: counts on from the meeting's totals at this cost per hour; shows
    // the meter, and the run begins when the window becomes active.
    void startRun(long double perHour);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setLabelPoints(int points);
    // The full display on a screen larger than the design's: the figures as
    // large as the space under the banner allows, the buttons grown with the screen.
    void arrangeForRoom();
    void placeButtons(double zoom);
    void markRunBegan();

    bool m_closing = false;
};
