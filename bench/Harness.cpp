/*
 * Measures time and resources on Linux and runs the bench binary as a child of itself. Clocks come
 * from clock_gettime and getrusage, and timeRuns, median and maximum turn repeated runs into
 * figures. runChild finds its own executable through /proc. It may narrow this process's CPU
 * affinity so that the spawned child inherits a single CPU, and it sends the child's stderr and
 * stdout to temporary files. It then waits for the child and reads back peak memory, the failure
 * log and the "painted" line that reportPainted writes. printTable lays the rows out as a
 * pipe-separated text table whose columns are as wide as their widest cell.
 */
#include "Bench.h"

#include <QByteArray>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// The environment each spawned child receives, passed on unchanged.
extern char** environ;

namespace bench
{

namespace
{

double clockMs(clockid_t id)
{
    timespec ts{};
    clock_gettime(id, &ts);
    // Seconds and nanoseconds combine into one value in milliseconds: 2 s and 500,000 ns give
    // 2000.5 ms.
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

QByteArray selfPath()
{
    char buf[4096];
    // readlink adds no terminator; the returned length n sizes the array, and 0 or -1 gives an
    // empty path.
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return QByteArray();
    return QByteArray(buf, int(n));
}

} // namespace

double nowMs()
{
    // The monotonic clock is system-wide, so a child's reading subtracts directly from the
    // parent's spawn time.
    return clockMs(CLOCK_MONOTONIC);
}

double wallMs()
{
    return clockMs(CLOCK_REALTIME);
}

double cpuMs()
{
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    // timeval holds microseconds, which are divided by 1e3 to give milliseconds.
    auto tv = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return tv(ru.ru_utime) + tv(ru.ru_stime);
}

// The vector is taken by value, so sorting leaves the caller's data alone. An empty vector gives
// 0, and an even count averages the middle pair: {4, 1, 3, 2} gives 2.5.
double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void reportPainted()
{
    // runChild looks for this exact "painted " prefix. The flush matters because stdout redirected
    // to a file is fully buffered.
    std::printf("painted %.4f\n", nowMs());
    std::fflush(stdout);
}

double maximum(const std::vector<double>& v)
{
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

std::vector<double> timeRuns(int times, const std::function<void()>& f)
{
    std::vector<double> out;
    out.reserve(size_t(times));
    for (int i = 0; i < times; ++i) {
        const double t0 = nowMs();
        f();
        out.push_back(nowMs() - t0);
    }
    return out;
}

std::vector<int> usableCpus()
{
    std::vector<int> cpus;
    cpu_set_t set;
    CPU_ZERO(&set);
    // If the mask cannot be read or is empty, the list holds only -1, which runChild treats as no
    // pinning.
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        for (int c = 0; c < CPU_SETSIZE; ++c)
            if (CPU_ISSET(c, &set))
                cpus.push_back(c);
    }
    if (cpus.empty())
        cpus.push_back(-1);
    return cpus;
}

ChildRun runChild(const QStringList& args, int cpu)
{
    ChildRun result;
    // The child inherits this process's processors: narrowed for the spawn,
    // widened again after it.
    cpu_set_t before;
    CPU_ZERO(&before);
    // The child is pinned only when a CPU is asked for and the current mask was read, so that the
    // mask can be restored.
    const bool pinned = cpu >= 0 && sched_getaffinity(0, sizeof before, &before) == 0;
    if (pinned) {
        cpu_set_t only;
        CPU_ZERO(&only);
        CPU_SET(cpu, &only);
        sched_setaffinity(0, sizeof only, &only);
    }
    const QByteArray exe = selfPath();
    std::vector<QByteArray> storage;
    // argv[0] is the executable's path. storage keeps the byte arrays alive while argv points into
    // them, and argv ends with the null that posix_spawn needs.
    storage.push_back(exe);
    for (const QString& a : args)
        storage.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& s : storage)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    // The child's own messages (the offscreen platform's remarks) go to a log
    // that is shown only when the child fails.
    char logPath[] = "/tmp/corvalo_bench_child_XXXXXX";
    // mkstemp fills in the Xs and opens the file; if it returns -1, the child keeps the inherited
    // stream.
    const int logFd = mkstemp(logPath);
    // What the child reports (the moment of its first paint) arrives on its
    // standard output.
    char reportPath[] = "/tmp/corvalo_bench_report_XXXXXX";
    const int reportFd = mkstemp(reportPath);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (logFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, logFd, STDERR_FILENO);
    if (reportFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, reportFd, STDOUT_FILENO);

    // Both wallMs and paintedMs count from this moment, taken just before the spawn.
    const double t0 = nowMs();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, exe.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (pinned)
        sched_setaffinity(0, sizeof before, &before);
    auto readLog = [&] {
        QByteArray log;
        if (logFd >= 0) {
            QFile f(QString::fromLocal8Bit(logPath));
            if (f.open(QIODevice::ReadOnly))
                log = f.readAll().right(2000);
            close(logFd);
            unlink(logPath);
        }
        return QString::fromLocal8Bit(log);
    };
    auto readReport = [&] {
        QByteArray report;
        if (reportFd >= 0) {
            QFile f(QString::fromLocal8Bit(reportPath));
            if (f.open(QIODevice::ReadOnly))
                report = f.readAll();
            close(reportFd);
            unlink(reportPath);
        }
        return report;
    };
    // On a failed spawn both temporary files are still closed and removed.
    if (rc != 0) {
        readLog();
        readReport();
        result.failure =
            QStringLiteral("spawn failed: %1").arg(QString::fromLocal8Bit(strerror(rc)));
        return result;
    }
    int status = 0;
    rusage ru{};
    pid_t w;
    do {
        w = wait4(pid, &status, 0, &ru);
    } while (w < 0 && errno == EINTR);
    result.wallMs = nowMs() - t0;
    // For example, 153,600 gives 150 MB.
    result.maxRssMb = double(ru.ru_maxrss) / 1024.0; // kilobytes on Linux
    const QString log = readLog();
    // The last "painted" line wins; without one, paintedMs stays at -1.
    for (const QByteArray& line : readReport().split('\n')) {
        if (line.startsWith("painted ")) {
            bool ok = false;
            const double at = line.mid(8).toDouble(&ok);
            if (ok)
                result.paintedMs = at - t0;
        }
    }
    // A mismatched wait, a signal or a nonzero exit code fails the run, with the child's log
    // appended to the reason.
    if (w != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        result.failure = (WIFSIGNALED(status)
                              ? QStringLiteral("child killed by signal %1").arg(WTERMSIG(status))
                              : QStringLiteral("child exited with %1").arg(WEXITSTATUS(status))) +
                         QStringLiteral("\n") + log;
        return result;
    }
    result.ok = true;
    return result;
}

QString ms(double v, int decimals)
{
    return QString::number(v, 'f', decimals) + QStringLiteral(" ms");
}

void printTable(const std::vector<Row>& rows)
{
    const QStringList heads{QStringLiteral("Figure"),    QStringLiteral("Value"),
                            QStringLiteral("Reference"), QStringLiteral("Ratio"),
                            QStringLiteral("Target"),    QStringLiteral("Met")};
    // An empty reference or ratio prints as "-", and Met shows "-" when the row has no target,
    // otherwise yes or NO.
    auto cells = [](const Row& r) {
        return QStringList{r.figure,
                           r.value,
                           r.reference.isEmpty() ? QStringLiteral("-") : r.reference,
                           r.ratio.isEmpty() ? QStringLiteral("-") : r.ratio,
                           r.target,
                           !r.hasTarget ? QStringLiteral("-")
                                        : (r.met ? QStringLiteral("yes") : QStringLiteral("NO"))};
    };
    // Each column starts at its header's width and grows to fit its widest cell.
    QList<int> widths;
    for (const QString& h : heads)
        widths << int(h.size());
    for (const Row& r : rows) {
        const QStringList c = cells(r);
        for (int i = 0; i < c.size(); ++i)
            widths[i] = std::max(widths[i], int(c[i].size()));
    }
    QTextStream out(stdout);
    auto line = [&](const QStringList& c) {
        QString s;
        for (int i = 0; i < c.size(); ++i) {
            s += i == 0 ? QStringLiteral("| ") : QStringLiteral(" | ");
            s += c[i].leftJustified(widths[i]);
        }
        out << s << " |\n";
    };
    line(heads);
    // The rule under the header is dashes as wide as each column.
    QStringList rule;
    for (int w : widths)
        rule << QString(w, QLatin1Char('-'));
    line(rule);
    for (const Row& r : rows)
        line(cells(r));
    out.flush();
}

} // namespace bench
