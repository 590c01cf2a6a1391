// tools/savecrash: the program's saves under kill -9, driven by tools/kill-saves.
//   savecrash prepare DIR   writes a meeting of 2,000 attendees and 41 agenda
//                           items as DIR's default meeting
//   savecrash save DIR      starts the program on DIR and saves the meeting over
//                           and over until it is killed: each save puts a new
//                           generation number into all three files (the first
//                           attendee, the first item, the elapsed seconds); every
//                           fifth save is the exit's, which writes the settings
//                           (with the generation as the currency), and the
//                           program starts again
//   savecrash check DIR     starts the program on DIR as the next start does and
//                           prints one line: "whole N N N" when the three files
//                           hold generation N, else "mixed A B C"; the number of
//                           error messages; "killed:whole" or "killed:mixed" for
//                           the set as the kill left it, before the start; then
//                           "leftovers:" and every file in DIR that is not the
//                           set, the settings or the history. Then exits
//                           normally.
//   savecrash runs DIR      holds the history from a second connection (an
//                           exclusive transaction, as another program would)
//                           and ends simple-meter runs over and over until it
//                           is killed, the program exiting and starting again
//                           after every fourth; each run lasts a random number
//                           of seconds, which is appended to DIR/runs-ended
//                           once its end is over
//   savecrash check-runs DIR starts the program on DIR, the history free, and
//                           prints one line: "lost:N" runs of runs-ended that
//                           the history does not hold, "doubled:N" runs it
//                           holds more often than they ended, the number of error messages, then
//                           "leftovers:" and every file in DIR that is not the
//                           set, the settings, the history or runs-ended. Then
//                           exits normally.
#include "agenda/Agenda.h"
#include "app/CorvaloApp.h"
#include "app/MainWindow.h"
#include "attendees/AttendeeList.h"
#include "attendees/AttendeesPage.h"
#include "files/MeetingFileSet.h"
#include "files/TotalsFile.h"
#include "history/HistoryStore.h"
#include "history/MeetingHistory.h"
#include "kit/Find.h"
#include "kit/ScriptedEnv.h"
#include "meeting/Meeting.h"
#include "meter/SimpleMeterWindow.h"
#include "platform/Clock.h"
#include "platform/Error.h"
#include "records/RecordTable.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextStream>

#include <algorithm>
#include <memory>

namespace
{

const QString kGeneration = QStringLiteral("Gen %1");

// The program as it runs on DIR, with boxes that answer by themselves.
struct Program : ScriptedEnv {
    std::unique_ptr<CorvaloApp> app;
    explicit Program(const QString& dir)
    {
        bind(dir);
        app = std::make_unique<CorvaloApp>(env);
        app->mainWindow().show();
    }
    ~Program() { app->mainWindow().close(); }
    Meeting& meeting() { return app->meeting(); }
};

// The row that carries the generation: the one whose field begins "Gen ",
// else the first. True when found.
bool gotoGeneration(RecordTable& table, const QString& field)
{
    for (table.first(); !table.atEnd(); table.next())
        if (table.value(field).toString().startsWith(QLatin1String("Gen ")))
            return true;
    table.first();
    return false;
}

void markRow(RecordTable& table, const QString& field, const QString& value)
{
    gotoGeneration(table, field);
    table.edit();
    table.setValue(field, value);
    table.submit();
}

void markGeneration(Meeting& meeting, int generation)
{
    markRow(meeting.attendees(), QStringLiteral("Name"), kGeneration.arg(generation));
    markRow(meeting.agenda(), QStringLiteral("Item"), kGeneration.arg(generation));
    meeting.setElapsedSeconds(generation);
    meeting.setCurrency(QStringLiteral("G%1").arg(generation));
}

int prepare(const QString& dir)
{
    Program program(dir);
    Meeting& meeting = program.meeting();
    RecordTable& attendees = meeting.attendees();
    for (int i = 0; i < 2000; ++i) {
        attendees.append();
        attendees.setValue(QStringLiteral("Name"), QStringLiteral("Attendee %1").arg(i));
        attendees.setValue(QStringLiteral("Rate"), 40.0 + i % 90);
        attendees.setValue(QStringLiteral("Checked"), true);
        attendees.submit();
    }
    RecordTable& agenda = meeting.agenda();
    for (int i = 0; i < 41; ++i) {
        agenda.append();
        agenda.setValue(QStringLiteral("No"), i + 1);
        agenda.setValue(QStringLiteral("Item"), QStringLiteral("Item %1").arg(i + 1));
        agenda.setValue(QStringLiteral("Time"), 5);
        agenda.submit();
    }
    markGeneration(meeting, 1);
    return 0; // the exit saves
}

int save(const QString& dir)
{
    for (int generation = 2;;) {
        Program program(dir);
        // Go on from what the start found.
        generation = qMax(generation, program.meeting().elapsedSeconds() + 1);
        for (int i = 0; i < 4; ++i, ++generation) {
            markGeneration(program.meeting(), generation);
            Find::action(program.app->mainWindow(), "saveAction")->trigger();
        }
        markGeneration(program.meeting(), generation++);
    }
}

// The generation a file of the set holds, or -1.
int generationOf(const QString& path, const QString& kind)
{
    try {
        if (kind == QLatin1String("totals"))
            return TotalsFile::read(path).elapsedSeconds;
        RecordTable table(QStringLiteral("t"));
        if (kind == QLatin1String("main"))
            AttendeeList::define(table);
        else
            Agenda::define(table);
        table.open();
        table.loadFromFile(path);
        const QString field =
            kind == QLatin1String("main") ? QStringLiteral("Name") : QStringLiteral("Item");
        return gotoGeneration(table, field) ? table.value(field).toString().mid(4).toInt() : -1;
    } catch (const CorvaloError&) {
        return -1;
    }
}

// The generations of the three files as "A B C".
QString generations(const QString& dir)
{
    const QString mainFile = QDir(dir).filePath(QStringLiteral("default.kq"));
    return QStringLiteral("%1 %2 %3")
        .arg(generationOf(mainFile, QStringLiteral("main")))
        .arg(generationOf(MeetingFileSet::agendaFileName(mainFile), QStringLiteral("agenda")))
        .arg(generationOf(MeetingFileSet::totalsFileName(mainFile), QStringLiteral("totals")));
}

bool isWhole(const QString& generations)
{
    const QStringList g = generations.split(QLatin1Char(' '));
    return g[0] == g[1] && g[1] == g[2] && g[0].toInt() > 0;
}

int check(const QString& dir)
{
    QTextStream out(stdout);
    // As the kill left it, before anything reads the set.
    const QString before = generations(dir);
    {
        Program program(dir);
        const QString after = generations(dir);
        out << (isWhole(after) ? "whole " : "mixed ") << after;
        out << " errors:" << program.prompts.errors().size();
        for (const QString& error : program.prompts.errors())
            QTextStream(stderr) << "savecrash: " << error << '\n';
    }
    out << " killed:" << (isWhole(before) ? "whole" : "mixed");
    const QStringList expected = {QStringLiteral("Corvalo.ini"), QStringLiteral("default.kq"),
                                  QStringLiteral("default.k1"), QStringLiteral("default.k2"),
                                  QStringLiteral("history.sqlite")};
    out << " leftovers:";
    for (const QString& name :
         QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        if (!expected.contains(name))
            out << ' ' << name;
    out << '\n';
    return 0;
}

const QString kRunsEnded = QStringLiteral("runs-ended");

int runs(const QString& dir)
{
    const QString history = QDir(dir).filePath(MeetingHistory::fileName());
    SystemClock clock;
    HistoryStore(history, clock).open(); // the history exists before it is held
    QSqlDatabase holder =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
    holder.setDatabaseName(history);
    if (!holder.open() || !QSqlQuery(holder).exec(QStringLiteral("BEGIN EXCLUSIVE"))) {
        QTextStream(stderr) << "savecrash: the history could not be held\n";
        return 1;
    }
    QFile ended(QDir(dir).filePath(kRunsEnded));
    if (!ended.open(QIODevice::Append))
        return 1;
    for (;;) {
        Program program(dir);
        MainWindow& w = program.app->mainWindow();
        for (int i = 0; i < 4; ++i) {
            const int seconds = 1 + int(QRandomGenerator::global()->bounded(1'000'000));
            Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->setChecked(false);
            w.start();
            if (!activateMeter(*w.simpleMeter()))
                return 1;
            program.clock.advanceSeconds(seconds);
            w.simpleMeter()->tick();
            w.simpleMeter()->stop();
            // Written to the system at once: a kill loses none of it.
            ended.write(QByteArray::number(seconds) + '\n');
            ended.flush();
        }
    }
}

int checkRuns(const QString& dir)
{
    QTextStream out(stdout);
    QList<qint64> ended;
    QFile file(QDir(dir).filePath(kRunsEnded));
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.isEmpty())
                ended << line.toLongLong();
    int errors = 0;
    {
        Program program(dir);
        errors = int(program.prompts.errors().size() + program.prompts.asked.size());
    }
    QHash<qint64, int> held;
    {
        SystemClock clock;
        HistoryStore store(QDir(dir).filePath(MeetingHistory::fileName()), clock);
        for (const HistoryRun& run : store.runs(HistoryFilter{false, QString(), LLONG_MIN, 0}))
            ++held[run.elapsedSeconds];
    }
    // Two runs may draw the same length: each length must be held as often
    // as runs of it ended, or once more (a run whose end the kill cut short
    // before it was written to runs-ended).
    QHash<qint64, int> endedCount;
    for (const qint64 seconds : std::as_const(ended))
        ++endedCount[seconds];
    int lost = 0;
    int doubled = 0;
    for (auto it = endedCount.cbegin(); it != endedCount.cend(); ++it)
        lost += std::max(0, it.value() - held.value(it.key()));
    for (auto it = held.cbegin(); it != held.cend(); ++it)
        doubled += std::max(0, it.value() - std::max(endedCount.value(it.key()), 1));
    out << "lost:" << lost << " doubled:" << doubled << " errors:" << errors;
    const QStringList expected = {QStringLiteral("Corvalo.ini"),    QStringLiteral("default.kq"),
                                  QStringLiteral("default.k1"),     QStringLiteral("default.k2"),
                                  QStringLiteral("history.sqlite"), kRunsEnded};
    out << " leftovers:";
    for (const QString& name :
         QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        if (!expected.contains(name))
            out << ' ' << name;
    out << '\n';
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        QTextStream(stderr) << "Usage: savecrash prepare|save|check|runs|check-runs DIR\n";
        return 2;
    }
    const QString dir = QDir(args[2]).absolutePath();
    if (args[1] == QLatin1String("prepare"))
        return prepare(dir);
    if (args[1] == QLatin1String("save"))
        return save(dir);
    if (args[1] == QLatin1String("check"))
        return check(dir);
    if (args[1] == QLatin1String("runs"))
        return runs(dir);
    if (args[1] == QLatin1String("check-runs"))
        return checkRuns(dir);
    QTextStream(stderr) << "Usage: savecrash prepare|save|check|runs|check-runs DIR\n";
    return 2;
}
