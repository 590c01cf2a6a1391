// The options around the meters: the agenda meter with an item near and one
// over its budget, the salary dialog, and the meeting history with its charts.
#include "Shots.h"

#include "agenda/AgendaMeterWindow.h"
#include "app/MainWindow.h"
#include "attendees/SalaryDialog.h"
#include "history/HistoryStore.h"
#include "history/HistoryWindow.h"
#include "history/MeetingHistory.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QTableView>

static ShotRegistration budgetWarnings("agenda meter, budget warnings", [](ShotContext& c) {
    auto form = c.startProgram();
    ShotContext::sampleMeeting(*form, 4);
    form->startAgenda();
    AgendaMeterWindow& meter = *form->agendaMeter();
    for (int i = 0; i < 100 && meter.activationPending(); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    if (meter.activationPending())
        meter.beginRun();
    meter.resize(1024, 768 - 30);
    QApplication::processEvents();
    meter.arrangeDisplay();
    // 11 minutes of a 10-minute budget, then 21 of 25 minutes.
    c.clock.advanceSeconds(11 * 60 + 12);
    meter.tick();
    meter.rowClicked(1);
    c.clock.advanceSeconds(21 * 60 + 5);
    meter.tick();
    QApplication::processEvents();
    c.save(&meter, QStringLiteral("agenda-budget-warnings"));
    // The caption bar's restore button: the compact display, its time in red
    // while the item being timed is over its budget.
    meter.showMaximized();
    QApplication::processEvents();
    meter.showNormal();
    QApplication::processEvents();
    meter.rowClicked(0);
    meter.tick();
    QApplication::processEvents();
    c.save(&meter, QStringLiteral("agenda-budget-warnings-compact"));
    meter.close();
});

static ShotRegistration salary("salary dialog", [](ShotContext& c) {
    auto form = c.startProgram();
    ShotContext::sampleMeeting(*form, 0);
    Find::action(form, "salaryAction")->trigger();
    auto* dialog = form->findChild<SalaryDialog*>();
    dialog->salaryEdit->setText(QStringLiteral("86500"));
    dialog->onCostsEdit->setText(QStringLiteral("22"));
    QApplication::processEvents();
    c.save(dialog, QStringLiteral("salary-dialog"));
    dialog->hoursEdit->setText(QStringLiteral("0"));
    QApplication::processEvents();
    c.save(dialog, QStringLiteral("salary-dialog-error"));
    dialog->reject();
});

namespace
{

// `count` runs back from 11 December 2026, `hoursApart` apart, in dollars or,
// every `euroEvery`-th, in euros (0: none); every third an agenda run; with
// `spoken`, each with its attendees' speaking time.
void fillHistory(HistoryStore& store, int count, int hoursApart, int euroEvery, bool spoken = false)
{
    const char* names[] = {"Ada Lindqvist", "Bruno Marchetti", "Chiara Okafor",   "Dmitri Weiss",
                           "Elif Santos",   "Farid Haddad",    "Grete Johansson", "Hugo Lefèvre"};
    const QDateTime last(QDate(2026, 12, 11), QTime(10, 0));
    const char* titles[] = {"Welcome and minutes of the last meeting", "Quarterly figures",
                            "Product roadmap", "Hiring plan", "Any other business"};
    const int budgets[] = {10, 25, 30, 15, 5};
    const double actual[] = {12.5, 21, 41, 9, 6};
    for (int i = 0; i < count; ++i) {
        HistoryRun r;
        r.startMs =
            last.addSecs(-qint64(i) * hoursApart * 3600 - (i % 4) * 1800).toMSecsSinceEpoch();
        const int minutes = 25 + (i * 37) % 70;
        r.elapsedSeconds = minutes * 60;
        r.endMs = r.startMs + r.elapsedSeconds * 1000;
        const bool euro = euroEvery > 0 && i % euroEvery == euroEvery - 1;
        r.costPerHour = (330 + (i % 5) * 95.5) * (euro ? 0.92 : 1);
        r.cost = minutes * r.costPerHour / 60;
        r.attendees = 4 + i % 5;
        r.meetingFile = i % 3 == 0 ? QStringLiteral("/home/ada/Meetings/Board.kq")
                                   : QStringLiteral("/home/ada/Meetings/Weekly.kq");
        r.currency = euro ? QStringLiteral("€") : QStringLiteral("$");
        r.agenda = i % 3 == 1 || count == 1;
        if (r.agenda) {
            for (int k = 0; k < 5; ++k)
                r.items.append(HistoryItem{QString::fromUtf8(titles[k]), budgets[k],
                                           budgets[k] * r.costPerHour / 60, int(actual[k] * 60),
                                           actual[k] * r.costPerHour / 60});
        }
        if (spoken) {
            // Speaking time in unequal shares, as meetings have it.
            qint64 left = r.elapsedSeconds * 9 / 10;
            for (int k = 0; k < r.attendees; ++k) {
                const qint64 seconds = k + 1 < r.attendees ? left * (5 + (i + k) % 4) / 12 : left;
                left -= seconds;
                r.speakers.append(HistorySpeaker{QString::fromUtf8(names[k]), seconds,
                                                 int(1 + (seconds / 90) % 9)});
            }
        }
        store.append(r);
    }
}

void shootHistory(ShotContext& c, int runs, int hoursApart, int euroEvery, int row,
                  const QString& name, bool spoken = false)
{
    auto form = c.startProgram();
    fillHistory(form->history().store(), runs, hoursApart, euroEvery, spoken);
    Find::action(form, "historyAction")->trigger();
    HistoryWindow* window = form->historyWindow();
    window->selectRow(row);
    QApplication::processEvents();
    c.save(window, name);
    window->close();
}

} // namespace

static ShotRegistration history("meeting history", [](ShotContext& c) {
    shootHistory(c, 36, 72, 0, 1, QStringLiteral("history-window"));
});

static ShotRegistration historyOneRun("meeting history, one run", [](ShotContext& c) {
    shootHistory(c, 1, 24, 0, 0, QStringLiteral("history-window-one-run"));
});

// The selected run's speaking time under the list.
static ShotRegistration historySpoken("meeting history, speaking time", [](ShotContext& c) {
    shootHistory(c, 36, 72, 0, 1, QStringLiteral("history-window-speaking-time"), true);
});

// 200 runs over six months, one in four in euros.
static ShotRegistration historyHalfYear("meeting history, half a year", [](ShotContext& c) {
    shootHistory(c, 200, 22, 4, 1, QStringLiteral("history-window-200-runs"));
});
