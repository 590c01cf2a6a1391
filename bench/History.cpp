// The meeting history's figures: appending an agenda run, opening the history
// window over 10,000 runs, and a check that the meters' ticks leave the
// database alone.
#include "Bench.h"

#include "agenda/Unit2b.h"
#include "app/ScriptedEnv.h"
#include "app/Unit1.h"
#include "history/HistoryStore.h"
#include "history/HistoryWindow.h"
#include "history/MeetingHistory.h"
#include "platform/Table.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace bench
{

namespace
{

// Number of runs fillHistory writes; the window figure is met only when the window reports exactly
// this many shown runs.
constexpr int kRuns = 10000;
constexpr int kItems = 41;

// Builds one finished hour-long run. It is flagged as an agenda run only when items is positive.
// Each item has a 5-minute budget costing 34.4 and an actual cost of 33.2, and its actual seconds
// rise by one per item: 290 for the first, 330 for the 41st.
HistoryRun agendaRun(qint64 startMs, int items)
{
    HistoryRun r;
    r.startMs = startMs;
    r.endMs = startMs + 3'600'000;
    r.elapsedSeconds = 3600;
    r.cost = 412.5;
    r.costPerHour = 412.5;
    r.attendees = 7;
    r.meetingFile = QStringLiteral("/home/user/Meetings/Weekly.kq");
    r.currency = QStringLiteral("$");
    r.agenda = items > 0;
    for (int i = 0; i < items; ++i)
        r.items.append(HistoryItem{QStringLiteral("Agenda item number %1").arg(i + 1), 5, 34.4,
                                   290 + i, 33.2});
    return r;
}

// 10,000 runs over four years, every other one an agenda run of 8 items,
// written in one transaction (through the program's schema).
void fillHistory(const QString& path)
{
    {
        // The store is opened in its own scope, so the tables the INSERTs below name exist in the
        // program's schema, and it is gone before the second connection opens.
        HistoryStore store(path);
        store.open();
    }
    {
        // The named connection "fill" keeps clear of Qt's default connection. It sits inside this
        // block so the QSqlDatabase object is destroyed before removeDatabase runs, which Qt
        // requires.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(path);
        db.open();
        // A single transaction covers all 50,000 inserts: 10,000 runs plus 5,000 agenda runs × 8
        // items.
        db.transaction();
        QSqlQuery run(db);
        run.prepare(QStringLiteral(
            "INSERT INTO runs (start_utc, end_utc, elapsed_seconds, cost, cost_per_hour,"
            " attendees, meeting_file, currency, agenda) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        QSqlQuery item(db);
        item.prepare(QStringLiteral(
            "INSERT INTO items (run_id, position, title, budget_minutes, budget_cost,"
            " actual_seconds, actual_cost) VALUES (?, ?, ?, ?, ?, ?, ?)"));
        const qint64 first = QDateTime::currentMSecsSinceEpoch() - 4LL * 365 * 86'400'000;
        for (int i = 0; i < kRuns; ++i) {
            const bool agenda = i % 2 == 0;
            // Runs start three hours apart plus 0–6 minutes of jitter; for example, i = 8 starts
            // 24 h 1 min after the first. 10,000 × 3 h is about 1,250 days, so the last start
            // still falls inside the four-year span and before now.
            const qint64 start = first + qint64(i) * 3 * 3'600'000 + (i % 7) * 60'000;
            // The order must match the nine placeholders. Each run lasts 45 minutes (2,700,000 ms,
            // 2,700 s), its cost cycles through 100–399, attendees 3–11, and it uses one of twelve
            // meeting files.
            const QVariantList values{start,
                                      start + 2'700'000,
                                      2700,
                                      100.0 + i % 300,
                                      300.0,
                                      3 + i % 9,
                                      QStringLiteral("/home/user/Meetings/Team %1.kq").arg(i % 12),
                                      QStringLiteral("$"),
                                      agenda ? 1 : 0};
            for (const QVariant& v : values)
                run.addBindValue(v);
            run.exec();
            // The new run's id becomes run_id for its items, so the item rows must be inserted
            // after this exec.
            const qint64 id = run.lastInsertId().toLongLong();
            // Only even-numbered runs get items, eight each at positions 0..7; odd runs insert
            // none.
            for (int k = 0; agenda && k < 8; ++k) {
                for (const QVariant& v :
                     QVariantList{id, k, QStringLiteral("Item %1").arg(k + 1), 10, 50.0, 600, 50.0})
                    item.addBindValue(v);
                item.exec();
            }
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
}

// Tells when a widget's first paint has been delivered.
class PaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    // The filter only raises the flag and returns the base class's answer, so the paint still
    // reaches the window.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

std::vector<Row> measureHistory(const InProcessOptions& options)
{
    std::vector<Row> rows;
    const int n = options.repeats;

    // ---- Appending an agenda run of 41 items, one transaction each ----
    {
        QTemporaryDir dir;
        HistoryStore store(QDir(dir.path()).filePath(QStringLiteral("history.sqlite")));
        store.open();
        qint64 start = QDateTime::currentMSecsSinceEpoch();
        const HistoryRun run = agendaRun(start, kItems);
        // The same run is appended at least 20 times whatever the repeat count, each call adding
        // another 41-item run to the same store.
        std::vector<double> appends = timeRuns(std::max(n, 20), [&] { store.append(run); });
        Row r;
        r.figure = QStringLiteral("History: append a run of 41 agenda items");
        r.value = ms(median(appends), 2) + QStringLiteral(" (max ") + ms(maximum(appends), 2) +
                  QLatin1Char(')');
        r.target = QStringLiteral("< 5 ms");
        // Only the median decides the target; the maximum is printed for information.
        r.met = median(appends) < 5;
        rows.push_back(r);
    }

    // ---- Opening the history window over 10,000 runs, to its first paint ----
    {
        QTemporaryDir dir;
        // The history is filled once; every iteration below opens the same file.
        fillHistory(QDir(dir.path()).filePath(QStringLiteral("history.sqlite")));
        std::vector<double> opens;
        int shown = 0;
        // The window is opened at least 3 times, or a third of the repeats: 15 repeats give 5
        // opens.
        for (int i = 0; i < std::max(3, n / 3); ++i) {
            ScriptedEnv env;
            env.bind(dir.path());
            std::unique_ptr<TForm1> form(TForm1::create(env.env));
            form->show();
            // Lets the main window finish showing before the clock starts, so its own paint isn't
            // counted.
            QCoreApplication::processEvents();
            PaintWatch watch;
            const double t0 = nowMs();
            form->MeetingHistory1->trigger();
            HistoryWindow* window = form->historyWindow();
            // Without a window the loop ends early; opens may then be empty, which the met test
            // below guards against.
            if (!window)
                break;
            window->installEventFilter(&watch);
            // Waits for the paint for at most 10 s. A timeout is recorded as about 10,000 ms and
            // so fails the target.
            while (!watch.painted && nowMs() - t0 < 10'000)
                QCoreApplication::processEvents();
            opens.push_back(nowMs() - t0);
            // Only the last iteration's count reaches the met test.
            shown = int(window->shownRuns().size());
            window->removeEventFilter(&watch);
        }
        Row r;
        r.figure = QStringLiteral("History window, 10,000 runs: open to first paint");
        r.value = ms(median(opens), 1) + QStringLiteral(" (max ") + ms(maximum(opens), 1) +
                  QLatin1Char(')');
        r.target = QStringLiteral("< 200 ms");
        r.met = !opens.empty() && median(opens) < 200 && shown == kRuns;
        rows.push_back(r);
    }

    // ---- The meters' ticks leave the history alone ----
    {
        QTemporaryDir dir;
        ScriptedEnv env;
        env.bind(dir.path());
        std::unique_ptr<TForm1> form(TForm1::create(env.env));
        form->show();
        TForm1& w = *form;
        // Five agenda rows numbered 1..5, each with a Time of 1, so the agenda run has items to
        // record.
        for (int i = 1; i <= 5; ++i) {
            w.DS2->append();
            w.DS2->setValue(QStringLiteral("No"), i);
            w.DS2->setValue(QStringLiteral("Item"), QStringLiteral("Item %1").arg(i));
            w.DS2->setValue(QStringLiteral("Time"), 1);
            w.DS2->post();
        }
        // The path is taken before the meter starts, so the existence checks below look at the
        // history file the form itself names.
        const QString path = w.historyPath();
        w.CBAgenda->setChecked(true);
        w.BtnStartClick();
        TDispFormB& meter = *w.DispFormB;
        // The meter may still be waiting for an activation the platform does not deliver; it is
        // then activated by hand.
        if (meter.activationPending())
            meter.FormActivate();
        const int connections = int(QSqlDatabase::connectionNames().size());
        // Each tick moves the scripted clock one second and calls the handler directly. The timer
        // is stopped so it never fires on its own between ticks.
        for (int i = 0; i < options.ticks; ++i) {
            env.clock.advance(1000);
            meter.Timer1Timer();
            meter.Timer1->stop();
        }
        // Untouched means no new connection names and no history file yet.
        const bool untouched =
            QSqlDatabase::connectionNames().size() == connections && !QFileInfo::exists(path);
        meter.Button2Click();
        Row r;
        r.figure =
            QStringLiteral("History: database work during %1 meter ticks").arg(options.ticks);
        r.value = untouched ? QStringLiteral("none") : QStringLiteral("some");
        r.reference = QStringLiteral("one record when the meter stops");
        r.target = QStringLiteral("none");
        // Met needs both parts: nothing happened during the ticks, and the file exists once
        // Button2Click has run.
        r.met = untouched && QFileInfo::exists(path);
        rows.push_back(r);
    }
    return rows;
}

} // namespace bench
