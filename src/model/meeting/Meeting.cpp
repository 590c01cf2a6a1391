/*
 * Holds the open meeting's rate card, attendees, agenda and totals, and keeps the time and cost
 * texts in step with the totals and the display settings. It also publishes the LiveFigures that
 * viewers of the meter see. While a meter runs, the meter hands its figures in through
 * setLiveFigures. Between runs, every change to the totals or the display rebuilds Stopped figures
 * from the totals and the last run's summary. applyRun takes an ended run back in, and
 * requireCountable refuses a run whose costs could leave the range of double.
 */
#include "meeting/Meeting.h"

#include "meeting/RunResult.h"
#include "platform/Error.h"

#include <cmath>
#include <limits>

Meeting::Meeting(QObject* parent) : QObject(parent), m_attendees(this), m_agenda(this)
{
    // m_rateCard is declared before m_attendees, so the card outlives the list that points at it.
    m_attendees.setRateCard(&m_rateCard);
    // The card's changes reach the rows that name its roles.
    connect(&m_rateCard, &RateCard::changed, this, [this] { m_attendees.applyRateCard(); });
    m_attendees.open();
    m_agenda.open();
    // The texts are built first so that the first Stopped figures carry them.
    updateTimeText();
    updateCostText();
    // Between runs a viewer of the meter sees the totals.
    const auto stoppedShowsTotals = [this] {
        // While a run's figures are live this does nothing, so a totals or display signal during a
        // run never replaces the running figures with Stopped ones.
        if (m_live.state == LiveFigures::State::Stopped)
            showStoppedFigures();
    };
    connect(this, &Meeting::totalsChanged, this, stoppedShowsTotals);
    connect(this, &Meeting::displayChanged, this, stoppedShowsTotals);
    showStoppedFigures();
}

void Meeting::setFileName(const QString& fileName)
{
    if (m_fileName == fileName)
        return;
    m_fileName = fileName;
    emit fileNameChanged();
}

void Meeting::setTotals(const MeetingTotals& totals)
{
    m_totals = totals;
    // Loaded totals drop the last run's summary. setElapsedSeconds and setElapsedCost keep it.
    m_runSummary = LiveRunSummary();
    updateTimeText();
    updateCostText();
    emit totalsChanged();
}

void Meeting::setElapsedSeconds(int seconds)
{
    m_totals.elapsedSeconds = seconds;
    updateTimeText();
    emit totalsChanged();
}

void Meeting::setElapsedCost(double cost)
{
    m_totals.elapsedCost = cost;
    updateCostText();
    emit totalsChanged();
}

void Meeting::resetElapsed()
{
    m_runSummary = LiveRunSummary();
    m_totals.elapsedSeconds = 0;
    m_totals.elapsedCost = 0;
    updateTimeText();
    updateCostText();
    emit totalsChanged();
}

void Meeting::setDecimals(int decimals)
{
    m_decimals = decimals;
    // Only a count within 0..4 reaches the attendees' rates. An out-of-range count is still
    // stored, and updateCostText then leaves the old cost text in place.
    if (costFormat().shown())
        m_attendees.setRateDecimals(decimals);
    updateCostText();
    emit displayChanged();
}

void Meeting::setCostsHidden(bool hidden)
{
    // The hidden state lives only in the attendee list; this compares against that list.
    if (hidden == costsHidden())
        return;
    m_attendees.setCostsHidden(hidden);
    emit displayChanged();
}

void Meeting::setPlan(const MeetingPlan& plan)
{
    m_plan = plan;
    m_hasPlan = true;
    emit planChanged();
}

void Meeting::clearPlan()
{
    if (!m_hasPlan)
        return;
    m_plan = MeetingPlan();
    m_hasPlan = false;
    emit planChanged();
}

PlanFigures Meeting::planFigures()
{
    int present = 0;
    const double perHour = m_attendees.shownCostPerHour(&present);
    // The planned figures use the hourly cost and present count that the attendee list reports,
    // together with the agenda's total minutes.
    return PlanFigures::of(m_plan, perHour, present, m_agenda.totalMinutes());
}

void Meeting::setCurrency(const QString& currency)
{
    if (m_currency == currency)
        return;
    m_currency = currency;
    updateCostText();
    emit displayChanged();
}

void Meeting::updateTimeText()
{
    m_timeText = CostFormat::durationText(m_totals.elapsedSeconds);
}

void Meeting::updateCostText()
{
    // No pattern exists for a hand-edited Decimals outside 0..4: the cost keeps its text.
    const CostFormat format = costFormat();
    if (format.shown())
        m_costText = format.costText(m_totals.elapsedCost);
}

void Meeting::setLiveFigures(const LiveFigures& figures)
{
    m_live = figures;
    // This emits on every call, even when the figures are equal; showStoppedFigures does its own
    // comparison.
    emit liveFiguresChanged(m_live);
}

void Meeting::setRunSummary(const LiveRunSummary& summary)
{
    m_runSummary = summary;
    if (m_live.state == LiveFigures::State::Stopped)
        showStoppedFigures();
}

void Meeting::showStoppedFigures()
{
    LiveFigures f;
    f.seconds = m_totals.elapsedSeconds;
    f.cost = m_totals.elapsedCost;
    f.timeText = m_timeText;
    // When Decimals is outside 0..4, a viewer gets no cost text rather than the stale one kept in
    // m_costText.
    f.costText = costFormat().shown() ? m_costText : QString();
    f.summary = m_runSummary;
    // The comparison keeps totals and display signals from emitting liveFiguresChanged when
    // nothing a viewer sees has changed.
    if (f == m_live)
        return;
    setLiveFigures(f);
}

void Meeting::applyRun(const RunResult& result)
{
    QString refused;
    if (result.agenda) {
        try {
            // A refusal is only remembered here, so the totals below are applied whether or not
            // the agenda accepts the figures.
            m_agenda.writeActuals(result.items);
        } catch (const CorvaloError& e) {
            refused = e.message();
        }
    }
    // Whichever meter ran, the main window writes the totals in its own form;
    // the agenda meter's currency in front stays the meter's.
    m_totals.elapsedSeconds = result.elapsedSeconds;
    m_totals.elapsedCost = result.elapsedCost;
    updateTimeText();
    updateCostText();
    m_displayMode = result.display;
    // m_live is reset before totalsChanged is emitted. The connected handler then sees Stopped and
    // rebuilds the stopped figures from the new totals; without the reset it would do nothing.
    m_live = LiveFigures(); // the run is over: the totals follow, Stopped
    emit totalsChanged();
    // The agenda's refusal is rethrown only after the totals are set and the signal has gone out.
    if (!refused.isNull())
        throw CorvaloError(refused);
}

QString Meeting::uncountableMessage()
{
    return tr("The costs of this meeting would grow beyond what Corvalo can count. Please "
              "check the hourly costs of the present attendees and the costs carried so far.");
}

void Meeting::requireCountable(long double costPerHour, long double carriedCost, long double hours)
{
    // Costs are kept as double: the most a run can reach must still be one.
    const long double most = std::fabs(carriedCost) + std::fabs(costPerHour) * hours;
    if (!std::isfinite(costPerHour) || !std::isfinite(most) ||
        most > static_cast<long double>(std::numeric_limits<double>::max()))
        throw CorvaloError(uncountableMessage());
}
