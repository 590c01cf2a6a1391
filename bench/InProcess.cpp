// The figures measured inside the bench process: the big meeting's file set,
// sorting and walks, and one tick of each meter on a hand-moved clock.
#include "Bench.h"

#include "agenda/Unit2b.h"
#include "app/AppEnv.h"
#include "app/Unit1.h"
#include "meter/Unit2.h"
#include "kit/ScriptedEnv.h"
#include "platform/BatchWalk.h"
#include "platform/Clock.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"
#include "platform/Table.h"

#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QTimer>

#include <cmath>
#include <memory>

namespace bench
{

namespace
{

constexpr int kAttendees = 10000;
constexpr int kItems = 41;

// One pass of the event loop, used so that queued repaints and layouts run outside the timed
// calls.
void settle()
{
    QCoreApplication::processEvents();
}

// A name that sorts in no particular relation to the order of adding.
QString attendeeName(quint32 n)
{
    // A multiplicative hash picks the names: h % 12 chooses the first name and (h / 12) % 12 the
    // last, and n is appended so every name is unique. For example, n = 0 gives "Ada Novak 0", and
    // n = 1 gives h = 2654435761, with remainder 1 and then 8, so "Bruno Varga 1".
    quint32 h = n * 2654435761u;
    static const char* first[] = {"Ada",   "Bruno", "Chiara", "Dmitri", "Elif",  "Farid",
                                  "Greta", "Hugo",  "Ines",   "Jonas",  "Kaori", "Lena"};
    static const char* last[] = {"Novak",  "Okafor", "Petrov", "Quist", "Rossi", "Sato",
                                 "Tanaka", "Umar",   "Varga",  "Weber", "Xu",    "Yilmaz"};
    return QStringLiteral("%1 %2 %3")
        .arg(QLatin1String(first[h % 12]), QLatin1String(last[(h / 12) % 12]))
        .arg(n);
}

// The members are built in declaration order. clock, prompts and shell exist before env points at
// them, and form, declared last, is destroyed first, while they are all still alive.
struct BigMeeting {
    QTemporaryDir dir;
    ManualClock clock;
    ScriptedPrompts prompts;
    RecordingShell shell;
    AppEnv env;
    std::unique_ptr<TForm1> form;

    BigMeeting()
    {
        // Both folders are the temporary folder, so the meeting file saved below lands there.
        env.programDir = dir.path();
        env.startDir = dir.path();
        env.prompts = &prompts;
        env.clock = &clock;
        env.shell = &shell;
        form.reset(TForm1::create(env));
        form->show();
        settle();

        Table& attendees = *form->DS1;
        {
            // The walk object lives only for the attendee loop's scope; the agenda fill below gets
            // its own walk.
            BatchWalk walk(attendees, form->DBGrid1);
            for (int i = 0; i < kAttendees; ++i) {
                attendees.append();
                attendees.setValue(QStringLiteral("Name"), attendeeName(quint32(i)));
                // Rates step by 37 modulo 180 over 20: i = 1 gives 57, and i = 5 gives 20 + 185 %
                // 180 = 25.
                attendees.setValue(QStringLiteral("Rate"), 20.0 + (i * 37) % 180);
                // Rows 0, 3, 6 and so on start unmarked, so about two thirds start marked.
                attendees.setValue(QStringLiteral("Checked"), i % 3 != 0);
                attendees.post();
            }
        }
        Table& agenda = *form->DS2;
        {
            BatchWalk walk(agenda, form->DBGrid2, &form->AgendaBatchUpdate);
            for (int i = 1; i <= kItems; ++i) {
                agenda.append();
                agenda.setValue(QStringLiteral("No"), i);
                agenda.setValue(QStringLiteral("Item"),
                                QStringLiteral("Agenda item number %1").arg(i));
                // Parsed as 5 + (i % 4) * 5, so times cycle 10, 15, 20, 5 minutes for i = 1..4.
                agenda.setValue(QStringLiteral("Time"), 5 + i % 4 * 5);
                agenda.post();
            }
        }
        form->DS2AfterPost();
        // The load figure later reloads w.CurrentFile, so the meeting has to be saved here first.
        form->SaveMeeting();
        settle();
    }
};

Row timed(const QString& figure, const std::vector<double>& runs, double targetMs,
          const QString& target)
{
    Row r;
    r.figure = figure;
    const double m = median(runs);
    r.value = ms(m, 2) + QStringLiteral(" (max ") + ms(maximum(runs), 2) + QLatin1Char(')');
    r.target = target;
    // The median must be strictly below the target; a median equal to the target fails.
    r.met = m < targetMs;
    return r;
}

// One tick after each second on the hand-moved clock: the handler alone is
// timed; the repaint it asks for is done between ticks.
std::vector<double> tickRuns(int ticks, ManualClock& clock, QTimer* timer,
                             const std::function<void()>& tick)
{
    std::vector<double> runs;
    runs.reserve(size_t(ticks));
    for (int i = 0; i < ticks; ++i) {
        clock.advance(1000);
        const double t0 = nowMs();
        tick();
        // Stored in microseconds, since a tick takes a small fraction of a millisecond.
        runs.push_back((nowMs() - t0) * 1000.0); // microseconds
        // The timer is stopped so it cannot fire during settle, and the repaint the tick asked for
        // runs in settle, outside the timed span.
        timer->stop();
        settle();
    }
    return runs;
}

Row tickRow(const QString& figure, const std::vector<double>& us, double targetMs,
            const QString& target)
{
    Row r;
    r.figure = figure;
    const double m = median(us);
    // The input is in microseconds, converted back to ms; a median of 87 µs prints as "0.0870 ms"
    // and meets a 0.2 ms target.
    r.value = QString::number(m / 1000.0, 'f', 4) + QStringLiteral(" ms (max ") +
              QString::number(maximum(us) / 1000.0, 'f', 3) + QStringLiteral(" ms)");
    r.target = target;
    r.met = m / 1000.0 < targetMs;
    return r;
}

} // namespace

std::vector<Row> measureInProcess(const InProcessOptions& options)
{
    std::vector<Row> rows;
    BigMeeting meeting;
    TForm1& w = *meeting.form;
    const int n = options.repeats;

    // ---- The meeting file set ----
    const QString file = w.CurrentFile;
    rows.push_back(timed(QStringLiteral("Load meeting (10,000 attendees, 41 items)"),
                         timeRuns(n, [&] { w.LoadMeeting(file); }), 50, QStringLiteral("< 50 ms")));
    // The load figure also fails if a reload did not bring back all 10,000 attendees and 41 items.
    if (w.DS1->recordCount() != kAttendees || w.DS2->recordCount() != kItems)
        rows.back().met = false;
    rows.push_back(timed(QStringLiteral("Save meeting"), timeRuns(n, [&] { w.SaveMeeting(); }), 50,
                         QStringLiteral("< 50 ms")));

    // ---- Sorting by a title click: every column, both directions ----
    std::vector<double> sorts;
    // Each repeat clicks each of the three columns twice, giving 6 × repeats samples; settle runs
    // outside each timing.
    for (int i = 0; i < n; ++i)
        for (int column : {0, 1, 2}) {
            for (int twice = 0; twice < 2; ++twice) {
                const double t0 = nowMs();
                w.DBGrid1TitleClick(column);
                sorts.push_back(nowMs() - t0);
                settle();
            }
        }
    rows.push_back(timed(QStringLiteral("Switch sort index (title click)"), sorts, 10,
                         QStringLiteral("< 10 ms")));

    // ---- Walks ----
    w.DS1->setIndexName(QStringLiteral("DS1Name"));
    long double rateSum = 0;
    rows.push_back(timed(QStringLiteral("Start walk (sum of present rates)"),
                         timeRuns(n, [&] { rateSum = w.presentRateSum(); }), 20,
                         QStringLiteral("< 20 ms")));
    // Fails the walk figure if the sum came out zero, negative or NaN.
    if (!(rateSum > 0))
        rows.back().met = false;

    // Sorted by the mark, so that every post moves its row to the other group.
    w.DS1->setIndexName(QStringLiteral("DS1Checked"));
    std::vector<double> selects;
    std::vector<double> clears;
    bool allMarked = true;
    // Every repeat clears first, then selects, so each select starts from all rows unmarked.
    for (int i = 0; i < n; ++i) {
        clears.push_back(timeRuns(1, [&] { w.BtnClearClick(); }).front());
        settle();
        selects.push_back(timeRuns(1, [&] { w.BtnSelectClick(); }).front());
        settle();
        w.DS1->first();
        // Only the first row in the index order is inspected after each select.
        allMarked = allMarked && w.DS1->value(QStringLiteral("Checked")).toBool();
    }
    rows.push_back(timed(QStringLiteral("Select All (sorted by Present)"), selects, 20,
                         QStringLiteral("< 20 ms")));
    if (!allMarked)
        rows.back().met = false;
    rows.push_back(timed(QStringLiteral("Clear All (sorted by Present)"), clears, 20,
                         QStringLiteral("< 20 ms")));
    // Restores the name index used by the walk before the meters run.
    w.DS1->setIndexName(QStringLiteral("DS1Name"));

    // ---- The agenda meter's tick with 41 items ----
    w.CBAgenda->setChecked(true);
    // With the agenda box checked, starting opens the agenda meter, reached below through
    // DispFormB.
    w.BtnStartClick();
    TDispFormB& agendaMeter = *w.DispFormB;
    if (agendaMeter.activationPending())
        agendaMeter.FormActivate();
    settle();
    const std::vector<double> agendaTicks = tickRuns(
        options.ticks, meeting.clock, agendaMeter.Timer1, [&] { agendaMeter.Timer1Timer(); });
    rows.push_back(tickRow(QStringLiteral("Agenda meter tick (41 items)"), agendaTicks, 0.2,
                           QStringLiteral("< 0.2 ms")));
    // Also fails if the meter did not see all 41 agenda items.
    if (agendaMeter.ItemCount != kItems)
        rows.back().met = false;
    // Ends the agenda meter before the box is cleared and the simple meter is started.
    agendaMeter.Button2Click();
    settle();

    // ---- The simple meter's tick ----
    w.CBAgenda->setChecked(false);
    w.BtnStartClick();
    TDispForm& meter = *w.DispForm;
    if (meter.activationPending())
        meter.FormActivate();
    settle();
    const std::vector<double> simpleTicks =
        tickRuns(options.ticks, meeting.clock, meter.Timer1, [&] { meter.Timer1Timer(); });
    // The simple meter's target is a quarter of the agenda meter's 0.2 ms.
    rows.push_back(tickRow(QStringLiteral("Simple meter tick"), simpleTicks, 0.05,
                           QStringLiteral("< 0.05 ms")));
    meter.Button2Click();
    settle();
    return rows;
}

} // namespace bench
