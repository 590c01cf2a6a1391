#pragma once

#include "agenda/Agenda.h"
#include "attendees/AttendeeList.h"
#include "files/TotalsFile.h"
#include "meeting/CostFormat.h"
#include "meeting/MeetingPlan.h"
#include "records/RateCard.h"
#include "meeting/LiveFigures.h"
#include "meeting/MeterDisplay.h"

#include <QObject>
#include <QString>

#include <array>

struct RunResult;

// The open meeting: its attendees and agenda, its totals and the carried time
// and cost of its agenda items, its file, and how its costs are shown. Windows
// hold a reference and follow its signals; none of them keeps a copy.
class Meeting : public QObject
{
    Q_OBJECT
public:
    static constexpr int SlotCount = MeetingTotals::SlotCount;
    static constexpr int MaxDecimals = CostFormat::MaxDecimals;

    explicit Meeting(QObject* parent = nullptr);

    AttendeeList& attendees() { return m_attendees; }
    Agenda& agenda() { return m_agenda; }
    // The roles and their hourly costs; the attendees' roles follow it.
    RateCard& rateCard() { return m_rateCard; }

    // What an imported invitation planned (none for other meetings); New and
    // Open end it.
    bool hasPlan() const { return m_hasPlan; }
    const MeetingPlan& plan() const { return m_plan; }
    void setPlan(const MeetingPlan& plan);
    void clearPlan();
    // The planned figures at the attendees present now.
    PlanFigures planFigures();

    // The meeting's main file; empty for a new meeting that has no file yet.
    const QString& fileName() const { return m_fileName; }
    void setFileName(const QString& fileName);
    // The tables were replaced (a load, New, or a load that failed and left
    // the meeting as it was): the views show them anew.
    void notifyLoaded() { emit loaded(); }

    // ---- Totals -------------------------------------------------------------
    int elapsedSeconds() const { return m_totals.elapsedSeconds; }
    double elapsedCost() const { return m_totals.elapsedCost; }
    // The totals with the carried item figures, as the totals file holds them.
    const MeetingTotals& totals() const { return m_totals; }
    // Loaded totals (the carried item figures come along).
    void setTotals(const MeetingTotals& totals);
    // Time and cost back to zero; the carried item figures stay.
    void setElapsedSeconds(int seconds);
    void setElapsedCost(double cost);
    // Time and cost back to zero; the carried item figures stay.
    void resetElapsed();
    // The texts the totals show, in the main window's form.
    const QString& timeText() const { return m_timeText; }
    const QString& costText() const { return m_costText; }

    // ---- Display ------------------------------------------------------------
    int decimals() const { return m_decimals; }
    void setDecimals(int decimals);
    const QString& currency() const { return m_currency; }
    void setCurrency(const QString& currency);
    CostFormat costFormat() const { return CostFormat(m_decimals, m_currency); }
    // Hourly costs read as roles on screen (Options > Hide Hourly Costs).
    bool costsHidden() const { return m_attendees.costsHidden(); }
    void setCostsHidden(bool hidden);
    // The meter's display at its last close: 0 full, 1 compact.
    MeterDisplay displayMode() const { return m_displayMode; }
    void setDisplayMode(MeterDisplay display) { m_displayMode = display; }

    // Whether the last run was the simple meter's (the agenda meter offers to
    // add its time to the first item).
    bool simpleTimerUsed() const { return m_simpleTimerUsed; }
    void setSimpleTimerUsed(bool used) { m_simpleTimerUsed = used; }

    // Takes a meter's ended run: totals, display and, for an agenda run, the
    // items' actual figures. Throws CorvaloError when the agenda refuses the
    // figures; the totals are taken all the same.
    void applyRun(const RunResult& result);

    // A meter may run only where its costs stay numbers: at this rate per
    // hour, from this cost, for at most this many hours. Throws CorvaloError
    // with uncountableMessage() otherwise.
    static void requireCountable(long double costPerHour, long double carriedCost,
                                 long double hours);
    static QString uncountableMessage();

    // ---- What the meter shows now -------------------------------------------
    // A running meter tells its figures at every tick, pause and item switch;
    // between runs they are the totals, Stopped.
    const LiveFigures& liveFigures() const { return m_live; }
    void setLiveFigures(const LiveFigures& figures);
    // The summary of the run that ended last, which the stopped figures carry
    // until the totals change (a reset, a load); an empty one shows none.
    void setRunSummary(const LiveRunSummary& summary);

signals:
    void loaded();
    void totalsChanged();
    // Decimals or currency: every shown cost changes.
    void displayChanged();
    void fileNameChanged();
    // An invitation's plan came or went.
    void planChanged();
    // The figures a viewer of the meter sees changed (every tick of a run).
    void liveFiguresChanged(const LiveFigures& figures);

private:
    void updateTimeText();
    void updateCostText();
    // Between runs the live figures are the totals, Stopped.
    void showStoppedFigures();

    RateCard m_rateCard;
    AttendeeList m_attendees;
    Agenda m_agenda;
    MeetingPlan m_plan;
    bool m_hasPlan = false;
    QString m_fileName;
    MeetingTotals m_totals;
    QString m_timeText;
    QString m_costText;
    int m_decimals = 2;
    QString m_currency = QStringLiteral("$");
    MeterDisplay m_displayMode = MeterDisplay::Full;
    bool m_simpleTimerUsed = false;
    LiveFigures m_live;
    LiveRunSummary m_runSummary;
};
