#pragma once

// The benchmark's shared pieces: child processes of the bench binary itself,
// small statistics, and the rows of the printed table.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace bench
{

// ---- Measuring ---------------------------------------------------------------

// Monotonic time in milliseconds with sub-millisecond resolution.
double nowMs();
// Wall-clock time (the clock the program's meters read) in milliseconds since
// the epoch, with sub-millisecond resolution.
double wallMs();
// CPU time (user + system) this process has used, in milliseconds.
double cpuMs();

double median(std::vector<double> v);
double maximum(const std::vector<double>& v);
// Runs `f` `times` times and gives each run's duration in milliseconds.
std::vector<double> timeRuns(int times, const std::function<void()>& f);

// A run of the bench binary itself with `args`, timed from spawn to exit, and
// from spawn to the first paint when the child reports it (reportPainted()).
struct ChildRun {
    bool ok = false;
    double wallMs = 0;
    double paintedMs = -1;
    double maxRssMb = 0; // peak resident memory
    QString failure;
};
// With `cpu` >= 0 the child runs on that processor alone.
ChildRun runChild(const QStringList& args, int cpu = -1);
// The processors this process may run on.
std::vector<int> usableCpus();
// In a child: tells the parent that the first paint has ended, now.
void reportPainted();

// ---- The table -----------------------------------------------------------------

struct Row {
    QString figure;
    QString value;
    QString reference;
    QString ratio;
    QString target;
    bool hasTarget = true;
    bool met = true;
};

void printTable(const std::vector<Row>& rows);
QString ms(double v, int decimals = 1);

// ---- Child modes (run in a process of their own) -------------------------------

// Makes a program folder with a settings file and a small meeting file set.
int childPrepare(int& argc, char** argv, const QString& dir);
// The program's start-up in `dir`, up to the first paint of the main window.
int childStartApp(int& argc, char** argv, const QString& dir);
// The start-up step by step, printed (a diagnostic, not part of the table).
int startupBreakdown(int& argc, char** argv, const QString& dir);
// A bare window with one label, up to its first paint.
int childStartBare(int& argc, char** argv);
// A window of plain Qt with the main window's kinds of controls, fonts and
// size, and no program code: what Qt itself charges for such a window.
int childStartWidgets(int& argc, char** argv);
// The simple meter on the real clock for `seconds`; writes its findings to `out`.
int childMeter(int& argc, char** argv, const QString& dir, int seconds, const QString& out);

// ---- Figures measured in the bench process --------------------------------------

struct InProcessOptions {
    int repeats = 15;
    int ticks = 2000;
};
// The meeting of 10,000 attendees and 41 agenda items, and the meters' ticks.
std::vector<Row> measureInProcess(const InProcessOptions& options);
// The meeting history: appending a run, the history window over 10,000 runs.
std::vector<Row> measureHistory(const InProcessOptions& options);

} // namespace bench
