// corvalo_bench: measures the program side by side with the floor Qt itself
// sets, and prints one table. Each figure is measured in the same run as its
// reference.
//
//   corvalo_bench            the full run (15 start-ups each, a 20-second meter)
//   corvalo_bench --quick    a short smoke run (5 start-ups each, a 3-second meter)
//   --meter-seconds N        the real-clock meter's length
//   --only startup|meter|inprocess   one group of figures
//   --startup-breakdown DIR  (diagnostic) the start-up in DIR step by step
//
// Exits with 2 when a measurement could not be made, with 1 when the meter
// repeated or skipped a second or (in the full run) a target is missed.
#include "Bench.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdlib>
#include <cstring>
#include <map>

using namespace bench;

namespace
{

QString arg(char** argv, int i)
{
    return QString::fromLocal8Bit(argv[i]);
}

std::map<QString, double> readKeys(const QString& path)
{
    std::map<QString, double> keys;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return keys;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq > 0)
            keys[line.left(eq)] = line.mid(eq + 1).toDouble();
    }
    return keys;
}

QString ratioText(double r)
{
    return QString::number(r, 'f', 2) + QStringLiteral("x");
}

// The offscreen platform remarks on what it cannot do (window hints, raising);
// only real trouble is shown.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        QTextStream(stderr) << message << "\n";
    Q_UNUSED(context);
}

QString mb(double v)
{
    return QString::number(v, 'f', 1) + QStringLiteral(" MB");
}

// A figure against its reference, met when the ratio is at most `limit`.
Row ratioRow(const QString& figure, const QString& value, const QString& reference, double ratio,
             double limit)
{
    Row r;
    r.figure = figure;
    r.value = value;
    r.reference = reference;
    r.ratio = ratioText(ratio);
    r.target = QStringLiteral("<= %1x").arg(limit, 0, 'f', 2);
    r.met = ratio <= limit;
    return r;
}

// A row printed for scale, with no target.
Row contextRow(const QString& figure, const QString& value, const QString& reference,
               const QString& ratio)
{
    Row r;
    r.figure = figure;
    r.value = value;
    r.reference = reference;
    r.ratio = ratio;
    r.target = QStringLiteral("(none)");
    r.hasTarget = false;
    return r;
}

int fail(const QString& what)
{
    QTextStream(stderr) << "corvalo_bench: " << what << "\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // The children and the in-process figures need no display.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);

    // ---- Child modes ----
    if (argc >= 3 && std::strcmp(argv[1], "--child-prepare") == 0)
        return childPrepare(argc, argv, arg(argv, 2));
    if (argc >= 3 && std::strcmp(argv[1], "--child-app") == 0)
        return childStartApp(argc, argv, arg(argv, 2));
    if (argc >= 3 && std::strcmp(argv[1], "--startup-breakdown") == 0)
        return startupBreakdown(argc, argv, arg(argv, 2));
    if (argc >= 2 && std::strcmp(argv[1], "--child-widgets") == 0)
        return childStartWidgets(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "--child-bare") == 0)
        return childStartBare(argc, argv);
    if (argc >= 5 && std::strcmp(argv[1], "--child-meter") == 0)
        return childMeter(argc, argv, arg(argv, 2), std::atoi(argv[3]), arg(argv, 4));

    bool quick = false;
    int meterSeconds = -1;
    QString only;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) {
            quick = true;
        } else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) {
            only = arg(argv, ++i);
        } else if (std::strcmp(argv[i], "--meter-seconds") == 0 && i + 1 < argc) {
            meterSeconds = std::atoi(argv[++i]);
        } else {
            QTextStream(stdout) << "Usage: corvalo_bench [--quick] [--meter-seconds N] "
                                   "[--only startup|meter|inprocess]\n";
            return std::strcmp(argv[i], "--help") == 0 ? 0 : 2;
        }
    }
    if (meterSeconds <= 0)
        meterSeconds = quick ? 3 : 20;
    // Start-ups run in rounds of one of each kind on one processor, every
    // processor in turn (processors of a virtual machine can differ by 15 %,
    // and the scheduler's choice must not favour one side): a whole number of
    // turns.
    const std::vector<int> cpus = usableCpus();
    const int turns = quick ? 3 : 12;
    const int startups = turns * int(cpus.size());

    QTemporaryDir work;
    if (!work.isValid())
        return fail(QStringLiteral("no temporary folder"));
    const QString programDir = QDir(work.path()).filePath(QStringLiteral("program"));
    QDir().mkpath(programDir);
    {
        const ChildRun prepared = runChild({QStringLiteral("--child-prepare"), programDir});
        if (!prepared.ok)
            return fail(QStringLiteral("preparing the program folder: ") + prepared.failure);
    }

    std::vector<Row> rows;
    bool broken = false;

    auto wanted = [&](const char* group) { return only.isEmpty() || only == QLatin1String(group); };

    // ---- 1 and 2: start-up and memory, whole processes, in rounds ----
    if (wanted("startup")) {
        // One of each first, so both find the libraries and fonts in the page cache.
        const QStringList bareArgs{QStringLiteral("--child-bare")};
        const QStringList widgetsArgs{QStringLiteral("--child-widgets")};
        const QStringList appArgs{QStringLiteral("--child-app"), programDir};
        for (const QStringList& args : {bareArgs, widgetsArgs, appArgs})
            runChild(args);
        // Spawn to the end of the first paint (what the user waits for), and
        // spawn to exit (the first plus tearing everything down again).
        std::vector<double> bareMs, appMs, widgetsMs, bareExitMs, appExitMs;
        std::vector<double> bareMb, appMb, widgetsMb;
        for (int i = 0; i < startups; ++i) {
            const int cpu = cpus[size_t(i) % cpus.size()];
            const ChildRun bare = runChild(bareArgs, cpu);
            const ChildRun app = runChild(appArgs, cpu);
            const ChildRun widgets = runChild(widgetsArgs, cpu);
            for (const ChildRun* run : {&bare, &app, &widgets}) {
                if (!run->ok)
                    return fail(QStringLiteral("start-up child: ") + run->failure);
                if (run->paintedMs < 0)
                    return fail(QStringLiteral("start-up child did not report its first paint"));
            }
            bareMs.push_back(bare.paintedMs);
            appMs.push_back(app.paintedMs);
            widgetsMs.push_back(widgets.paintedMs);
            bareExitMs.push_back(bare.wallMs);
            appExitMs.push_back(app.wallMs);
            bareMb.push_back(bare.maxRssMb);
            appMb.push_back(app.maxRssMb);
            widgetsMb.push_back(widgets.maxRssMb);
        }
        // A ratio is the median of the rounds' own ratios: the two processes of
        // a round ran on one processor at nearly one moment, so what the
        // machine did meanwhile cancels out.
        auto ratioOf = [](const std::vector<double>& x, const std::vector<double>& y) {
            std::vector<double> r;
            for (size_t i = 0; i < x.size() && i < y.size(); ++i)
                r.push_back(y[i] > 0 ? x[i] / y[i] : 0);
            return median(r);
        };
        const double a = median(appMs), b = median(bareMs);
        rows.push_back(
            ratioRow(QStringLiteral("Start-up to first paint (median of %1)").arg(startups), ms(a),
                     ms(b) + QStringLiteral(" bare window"), ratioOf(appMs, bareMs), 1.3));
        const double am = median(appMb), bm = median(bareMb);
        rows.push_back(ratioRow(QStringLiteral("Peak resident memory at start-up"), mb(am),
                                mb(bm) + QStringLiteral(" bare window"), ratioOf(appMb, bareMb),
                                1.3));
        rows.push_back(contextRow(QStringLiteral("  context: start-up, paint and exit"),
                                  ms(median(appExitMs)),
                                  ms(median(bareExitMs)) + QStringLiteral(" bare window"),
                                  ratioText(ratioOf(appExitMs, bareExitMs))));

        // Context: what Qt alone charges for a window with the main window's
        // kinds of controls, fonts and size.
        const double w = median(widgetsMs), wm = median(widgetsMb);
        auto both = [](const QString& time, const QString& memory) {
            return time + QStringLiteral(", ") + memory;
        };
        rows.push_back(contextRow(QStringLiteral("  context: plain-Qt window, same controls"),
                                  both(ms(w), mb(wm)), QStringLiteral("bare window"),
                                  both(ratioText(ratioOf(widgetsMs, bareMs)),
                                       ratioText(ratioOf(widgetsMb, bareMb)))));
        rows.push_back(contextRow(QStringLiteral("  context: program against that window"),
                                  both(ms(a), mb(am)), both(ms(w), mb(wm)),
                                  both(ratioText(ratioOf(appMs, widgetsMs)),
                                       ratioText(ratioOf(appMb, widgetsMb)))));
    }

    // ---- 5: the simple meter on the real clock ----
    if (wanted("meter")) {
        const QString out = QDir(work.path()).filePath(QStringLiteral("meter.txt"));
        const ChildRun run = runChild(
            {QStringLiteral("--child-meter"), programDir, QString::number(meterSeconds), out});
        if (!run.ok)
            return fail(QStringLiteral("meter child: ") + run.failure);
        auto k = readKeys(out);
        const double cpuShare = 100.0 * k[QStringLiteral("cpu_ms")] / k[QStringLiteral("wall_ms")];
        Row c;
        c.figure = QStringLiteral("Meter CPU time over %1 s on the real clock").arg(meterSeconds);
        c.value = QString::number(cpuShare, 'f', 3) + QStringLiteral(" % (") +
                  ms(k[QStringLiteral("cpu_ms")]) + QLatin1Char(')');
        c.reference = ms(k[QStringLiteral("wall_ms")], 0) + QStringLiteral(" wall");
        c.ratio = QString::number(cpuShare / 100.0, 'f', 5);
        c.target = QStringLiteral("< 1 % of wall");
        c.met = cpuShare < 1.0;
        rows.push_back(c);

        const int faults = int(k[QStringLiteral("repeats_or_skips")]);
        const int shown = int(k[QStringLiteral("last_second")]);
        Row d;
        d.figure = QStringLiteral("Meter: second reached -> shown (worst of %1)").arg(meterSeconds);
        d.value = ms(k[QStringLiteral("worst_distance_ms")], 2);
        d.reference = QStringLiteral("median %1; seconds 0..%2 shown, %3 repeated/skipped")
                          .arg(ms(k[QStringLiteral("median_distance_ms")], 2))
                          .arg(shown)
                          .arg(faults);
        d.target = QStringLiteral("< 20 ms, none repeated/skipped");
        d.met = std::abs(k[QStringLiteral("worst_distance_ms")]) < 20 && faults == 0;
        if (faults != 0)
            broken = true;
        rows.push_back(d);
    }

    // ---- 3 and 4: in this process ----
    if (wanted("inprocess")) {
        qInstallMessageHandler(quietMessages);
        QApplication app(argc, argv);
        InProcessOptions options;
        options.repeats = quick ? 5 : 15;
        options.ticks = quick ? 300 : 2000;
        for (Row& r : measureInProcess(options))
            rows.push_back(r);
        for (Row& r : measureHistory(options))
            rows.push_back(r);
    }

    printTable(rows);
    bool allMet = true;
    for (const Row& r : rows)
        allMet = allMet && (!r.hasTarget || r.met);
    if (broken)
        return 1;
    return quick || allMet ? 0 : 1;
}
