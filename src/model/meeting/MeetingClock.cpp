/*
 * Times one run of a meter, simple or agenda, against an injected Clock. startSimple or
 * startAgenda loads the items and sets Ready; begin, pause, resume and switchItem then move the
 * state. Before the state or the item changes, the open interval since m_intervalStart is booked
 * into the current item. update builds ClockFigures from the booked items plus the open interval
 * and emits them; tick only repeats it. finish books the last interval and sums the items into a
 * RunResult, adding a HistoryRun only for a run that began. The speaking counter is started and
 * stopped along with the clock.
 */
#include "meeting/MeetingClock.h"

#include "meeting/CostFormat.h"
#include "meeting/Projection.h"
#include "platform/Clock.h"
#include "platform/NumberFormat.h"

#include <algorithm>
#include <climits>

WarningLevel budgetLevel(qint64 actualSeconds, qint64 budgetMinutes)
{
    // A budget of zero or less means the item has no budget, so it never warns.
    if (budgetMinutes <= 0)
        return WarningLevel::None;
    const qint64 budgetSeconds = budgetMinutes * 60;
    if (actualSeconds > budgetSeconds)
        return WarningLevel::Over;
    // 80 % of the budget, in whole numbers: seconds x 5 >= budget seconds x 4.
    if (actualSeconds * 5 >= budgetSeconds * 4)
        return WarningLevel::Near;
    return WarningLevel::None;
}

namespace
{

// The time a meter writes for an item: INT_MIN seconds read as INT_MAX with a sign.
qint64 shownSeconds(qint64 seconds)
{
    return std::max<qint64>(seconds, -INT_MAX);
}

} // namespace

QVector<int> speakingShares(const QVector<qint64>& seconds)
{
    qint64 total = 0;
    for (const qint64 s : seconds)
        total += s;
    // With nothing spoken there are no shares, and no division by zero.
    if (total <= 0)
        return {};
    QVector<int> shares;
    shares.reserve(seconds.size());
    for (const qint64 s : seconds)
        shares.append(int((s * 100 + total / 2) / total));
    // Sorting drops the link between each share and its speaker.
    std::sort(shares.begin(), shares.end(), std::greater<int>());
    return shares;
}

MeetingClock::MeetingClock(const Clock& clock, QObject* parent) : QObject(parent), m_clock(clock) {}

void MeetingClock::startSimple(int seconds, long double cost, long double perHour)
{
    m_agenda = false;
    // The simple meter times one untitled item with no budget, starting from the carried seconds
    // and cost.
    m_items = {Item{QString(), 0, seconds, cost}};
    m_current = 0;
    m_budgetMinutes = 0;
    m_costPerHour = perHour;
    // An m_runBegan of 0 marks a run that has not begun; project and finish test for it.
    m_runBegan = 0;
    m_intervalStart = 0;
    m_speaking.clear();
    m_state = ClockFigures::State::Ready;
    update();
}

void MeetingClock::startAgenda(const QVector<Item>& items, long double perHour, int decimals)
{
    m_agenda = true;
    m_items = items;
    m_current = 0;
    m_decimals = decimals;
    m_costPerHour = perHour;
    m_budgetMinutes = 0;
    for (const Item& i : items)
        m_budgetMinutes += i.budgetMinutes;
    m_runBegan = 0;
    m_intervalStart = 0;
    m_speaking.clear();
    m_state = ClockFigures::State::Ready;
    update();
}

void MeetingClock::begin()
{
    m_intervalStart = m_clock.nowMs();
    m_runBegan = m_intervalStart;
    // The figures the items carried at begin are remembered so that historyRun can subtract them
    // and count only this run's time and cost.
    m_countedSeconds = 0;
    m_countedCost = 0;
    for (const Item& i : std::as_const(m_items)) {
        m_countedSeconds += i.seconds;
        m_countedCost += i.cost;
    }
    m_state = ClockFigures::State::Running;
    m_speaking.setRunning(true, m_intervalStart);
    update();
}

void MeetingClock::pause()
{
    // Only a Running clock books, so a second pause books nothing twice. A pause from Ready only
    // sets Paused.
    if (m_state == ClockFigures::State::Running)
        book();
    m_state = ClockFigures::State::Paused;
    m_speaking.setRunning(false, m_clock.nowMs());
    update();
}

void MeetingClock::resume()
{
    // The interval restarts at resume, so the time spent paused is never counted.
    m_intervalStart = m_clock.nowMs();
    m_state = ClockFigures::State::Running;
    m_speaking.setRunning(true, m_intervalStart);
    update();
}

void MeetingClock::switchItem(int item)
{
    // The empty rows that pad a meter's table keep the count where it is.
    if (item < 0 || item >= itemCount())
        item = m_current;
    // The interval is booked before m_current changes, so it goes to the item that was being
    // timed.
    if (running())
        book();
    m_current = item;
    m_intervalStart = m_clock.nowMs();
    m_state = ClockFigures::State::Running;
    // A switch made while paused restarts the speaking count as well; one that is already running
    // is left as it is.
    if (!m_speaking.running())
        m_speaking.setRunning(true, m_intervalStart);
    update();
}

void MeetingClock::tick()
{
    update();
}

void MeetingClock::setWarnings(bool on)
{
    m_warnings = on;
}

void MeetingClock::countSpeakers(const QStringList& names)
{
    m_speaking.start(names);
    // Speaking time counts only while the clock runs.
    m_speaking.setRunning(running(), m_clock.nowMs());
    update();
}

bool MeetingClock::markSpeaker(int who)
{
    if (!m_speaking.mark(who, m_clock.nowMs()))
        return false;
    update();
    return true;
}

bool MeetingClock::endTurnOf(int who)
{
    if (!m_speaking.endTurnOf(who, m_clock.nowMs()))
        return false;
    update();
    return true;
}

void MeetingClock::renameSpeaker(int who, const QString& name)
{
    m_speaking.rename(who, name);
}

int MeetingClock::nextTickDelay() const
{
    return nextTickDelayMs(m_intervalStart, m_clock.nowMs());
}

RunSpan MeetingClock::span() const
{
    const bool slot = m_current >= 0 && m_current < itemCount();
    return RunSpan::between(m_intervalStart, m_clock.nowMs(),
                            slot ? m_items[m_current].seconds : 0);
}

void MeetingClock::book()
{
    if (m_current < 0 || m_current >= itemCount())
        return;
    const RunSpan run = span();
    Item& i = m_items[m_current];
    // book does not move m_intervalStart. Each caller either changes the state away from Running
    // or resets the start itself, so the same interval is never booked twice.
    i.cost = i.cost + run.cost(m_costPerHour);
    i.seconds = i.seconds + run.seconds();
}

void MeetingClock::update()
{
    ClockFigures f;
    f.state = m_state;
    const bool counting = running();
    const bool have = m_current >= 0 && m_current < itemCount();
    // A paused or ready clock shows the booked figures only.
    const RunSpan run = counting && have ? span() : RunSpan{};
    if (!m_agenda) {
        if (have) {
            f.seconds = run.seconds() + m_items[m_current].seconds;
            f.cost = double(run.cost(m_costPerHour) + m_items[m_current].cost);
        }
    } else {
        f.itemCount = itemCount();
        if (have) {
            f.item = m_current;
            const Item& i = m_items[m_current];
            f.itemSeconds = shownSeconds(i.seconds + run.seconds());
            f.itemCost = double(i.cost + double(run.cost(m_costPerHour)));
        }
        // The totals add what a meter's cells show: the costs as rounded to the
        // places shown.
        const QString pattern = CostFormat::pattern(m_decimals);
        for (int r = 0; r < itemCount(); ++r) {
            // The current item contributes its live figures; the other items contribute their
            // booked ones.
            const bool current = r == f.item;
            f.seconds += current ? f.itemSeconds : shownSeconds(m_items[r].seconds);
            f.cost +=
                NumberFormat::shownFloat(pattern, current ? f.itemCost : double(m_items[r].cost));
        }
        if (m_warnings) {
            if (have)
                f.itemWarning = budgetLevel(f.itemSeconds, m_items[m_current].budgetMinutes);
            f.totalWarning = budgetLevel(f.seconds, int(m_budgetMinutes));
        }
        // Projections are made only for agenda runs.
        project(f);
    }
    if (m_speaking.on()) {
        const qint64 now = m_clock.nowMs();
        f.speaker = m_speaking.speaker();
        f.speakerSeconds = m_speaking.seconds(f.speaker, now);
        f.speaking = m_speaking.allSeconds(now);
    }
    m_figures = f;
    emit figuresChanged(m_figures);
}

void MeetingClock::project(ClockFigures& f) const
{
    const bool begun = m_runBegan != 0 && (m_state == ClockFigures::State::Running ||
                                           m_state == ClockFigures::State::Paused);
    // Without projections switched on, a begun run and a current item, no projected field is set.
    if (!m_projection || !begun || f.item < 0)
        return;
    const qint64 now = m_clock.nowMs();
    const Projection p = Projection::of(m_items, f.item, f.itemSeconds);
    f.projected = true;
    f.projectedSeconds = p.seconds;
    f.projectedEndMs = now + p.remainingSeconds * 1000;
    // The remaining seconds are charged at the hourly rate. For example, 1800 seconds left at 120
    // per hour adds 60.
    f.projectedCost = double(f.cost + p.remainingSeconds * m_costPerHour / 3600);
    if (m_plannedMinutes > 0)
        f.plannedEndMs = m_runBegan + qint64(m_plannedMinutes) * 60'000;
    if (m_warnings)
        f.projectedWarning =
            std::max(budgetLevel(p.seconds, m_budgetMinutes),
                     Projection::plannedLevel(m_runBegan, f.projectedEndMs, m_plannedMinutes));
}

RunResult MeetingClock::finish(MeterDisplay display)
{
    // A clock that was paused straight from Ready never began, so its run leaves no history.
    const bool begun = m_state == ClockFigures::State::Running ||
                       (m_state == ClockFigures::State::Paused && m_runBegan != 0);
    if (running())
        book();
    m_speaking.setRunning(false, m_clock.nowMs());
    RunResult result;
    result.agenda = m_agenda;
    result.display = display;
    if (m_agenda) {
        // Items carried from a file may add up to more seconds than the total
        // can hold: it stops at the largest count rather than wrapping round.
        qint64 totalSeconds = 0;
        long double totalCost = 0;
        for (const Item& i : std::as_const(m_items)) {
            result.items.append({i.seconds, double(i.cost)});
            totalSeconds += i.seconds;
            totalCost += i.cost;
        }
        // The sum is taken in qint64 and clamped, so it stops at the limit instead of wrapping.
        result.elapsedSeconds = int(std::clamp<qint64>(totalSeconds, INT_MIN, INT_MAX));
        result.elapsedCost = double(totalCost);
    } else {
        result.elapsedSeconds = bookedSeconds();
        result.elapsedCost = double(bookedCost());
    }
    if (begun && m_runBegan != 0)
        result.history = historyRun(result, m_clock.nowMs());
    // Clearing m_runBegan stops later projections and a second finish from treating the run as
    // begun.
    m_runBegan = 0;
    m_state = ClockFigures::State::Stopped;
    emit finished(result);
    return result;
}

HistoryRun MeetingClock::historyRun(const RunResult& result, qint64 endMs) const
{
    HistoryRun run;
    run.startMs = m_runBegan;
    run.endMs = endMs;
    run.costPerHour = double(m_costPerHour);
    for (int i = 0; i < m_speaking.count(); ++i)
        run.speakers.append(
            {m_speaking.names().at(i), m_speaking.seconds(i, endMs), m_speaking.turns(i)});
    if (!m_agenda) {
        // Only this run's time counts. For example, an item that carried 600 seconds and ends at
        // 900 records 300.
        run.elapsedSeconds = qint64(result.elapsedSeconds) - m_countedSeconds;
        run.cost = double(static_cast<long double>(result.elapsedCost) - m_countedCost);
        return run;
    }
    run.agenda = true;
    qint64 seconds = 0;
    long double cost = 0;
    for (const Item& i : std::as_const(m_items)) {
        HistoryItem item;
        item.title = i.title;
        item.budgetMinutes = i.budgetMinutes;
        // The budget cost is minutes times the hourly rate over 60. For example, 30 minutes at 120
        // per hour cost 60.
        item.budgetCost = double(item.budgetMinutes * m_costPerHour / 60);
        item.actualSeconds = i.seconds;
        item.actualCost = double(i.cost);
        run.items.append(item);
        seconds += i.seconds;
        cost += i.cost;
    }
    run.elapsedSeconds = seconds - m_countedSeconds;
    run.cost = double(cost - m_countedCost);
    return run;
}

// A warning level as a viewer of the meter gets it.
static LiveFigures::Warning liveWarning(WarningLevel level)
{
    return level == WarningLevel::Over   ? LiveFigures::Warning::Over
           : level == WarningLevel::Near ? LiveFigures::Warning::Near
                                         : LiveFigures::Warning::None;
}

LiveFigures MeetingClock::liveFigures(const CostFormat& format) const
{
    const ClockFigures& c = m_figures;
    LiveFigures f;
    f.state = c.state == ClockFigures::State::Running   ? LiveFigures::State::Running
              : c.state == ClockFigures::State::Stopped ? LiveFigures::State::Stopped
                                                        : LiveFigures::State::Paused;
    f.seconds = c.seconds;
    f.cost = c.cost;
    // The seconds are clamped into int above INT_MIN before the duration is written.
    f.timeText = CostFormat::durationText(int(std::clamp<qint64>(c.seconds, INT_MIN + 1, INT_MAX)));
    // The program's one form of money, as the meeting's totals show it.
    if (format.shown())
        f.costText = format.costText(c.cost);
    f.speakingShares = speakingShares(c.speaking);
    if (c.item >= 0 && c.item < itemCount()) {
        const Item& i = m_items[c.item];
        // Items are numbered from 1 for viewers.
        f.itemNumber = c.item + 1;
        f.itemCount = c.itemCount;
        f.itemTitle = i.title;
        f.itemBudgetText = CostFormat::budgetText(i.budgetMinutes);
        // Seconds above INT_MAX are written as INT_MAX; shownSeconds has already kept the figure
        // above -INT_MAX.
        f.itemTimeText = CostFormat::durationText(int(std::min<qint64>(c.itemSeconds, INT_MAX)));
        if (format.shown())
            f.itemCostText = format.costText(c.itemCost);
        f.warning = liveWarning(c.itemWarning);
    }
    if (c.projected) {
        f.projectedEndText = Projection::endText(c.projectedEndMs);
        if (format.shown())
            f.projectedCostText = format.costText(c.projectedCost);
        f.projectedWarning = liveWarning(c.projectedWarning);
    }
    return f;
}
