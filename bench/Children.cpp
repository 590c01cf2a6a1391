// The modes the bench binary runs in as a child process: each is a program of
// its own, so that start-up time and peak memory are those of a whole process.
#include "Bench.h"

#include "app/AppEnv.h"
#include "app/Unit1.h"
#include "meter/Unit2.h"
#include "agenda/Unit2b.h"
#include "help/AboutBox.h"
#include <QTextStream>
#include "platform/Clock.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"
#include "platform/Table.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QProxyStyle>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace bench
{

namespace
{

// The same style as the program's entry installs (hints after 200 ms).
class HintDelayStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        if (hint == QStyle::SH_ToolTip_WakeUpDelay)
            return 200;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

// Notes the first paint of anything inside one window.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget* window) : m_window(window) {}
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == m_window)
            painted = true;
        return false;
    }

private:
    QWidget* m_window;
};

// Shows the window and returns once its first paint has been flushed.
void showAndPaint(QApplication& app, QWidget* window)
{
    FirstPaint probe(window);
    app.installEventFilter(&probe);
    window->show();
    while (!probe.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The paint pass that delivered the first paint event has ended here.
    app.removeEventFilter(&probe);
}

// What the program's entry does before it creates the main window.
void entrySetup()
{
    QApplication::setApplicationName(QStringLiteral("Corvalo"));
    QApplication::setApplicationVersion(QStringLiteral(CORVALO_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("corvalo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/art/corvalo.svg")));
    QApplication::setStyle(new HintDelayStyle);
}

struct Seams {
    ScriptedPrompts prompts;
    RecordingShell shell;
    AppEnv env;
    Seams(const QString& dir, Clock* clock)
    {
        env.programDir = dir;
        env.startDir = dir;
        env.prompts = &prompts;
        env.clock = clock;
        env.shell = &shell;
    }
};

} // namespace

int childPrepare(int& argc, char** argv, const QString& dir)
{
    QApplication app(argc, argv);
    ManualClock clock;
    Seams seams(dir, &clock);
    std::unique_ptr<TForm1> form(TForm1::create(seams.env));
    Table& attendees = *form->DS1;
    const char* names[] = {"Ada", "Bruno", "Chiara", "Dmitri", "Elif", "Farid",
                           "Greta", "Hugo", "Ines", "Jonas", "Kaori", "Lena"};
    int n = 0;
    for (const char* name : names) {
        attendees.append();
        attendees.setValue(QStringLiteral("Name"), QString::fromLatin1(name));
        attendees.setValue(QStringLiteral("Rate"), 40.0 + 7.5 * n++);
        attendees.setValue(QStringLiteral("Checked"), n % 4 != 0);
        attendees.post();
    }
    Table& agenda = *form->DS2;
    for (int i = 1; i <= 8; ++i) {
        agenda.append();
        agenda.setValue(QStringLiteral("No"), i);
        agenda.setValue(QStringLiteral("Item"), QStringLiteral("Agenda item %1").arg(i));
        agenda.setValue(QStringLiteral("Time"), 5 + 5 * (i % 3));
        agenda.post();
    }
    form->CurrentFile = QDir(dir).filePath(QStringLiteral("meeting.kq"));
    form->SaveMeeting();
    form->FormClose(); // the settings file
    return QFile::exists(form->CurrentFile) ? 0 : 1;
}

int childStartApp(int& argc, char** argv, const QString& dir)
{
    QApplication app(argc, argv);
    entrySetup();
    SystemClock clock;
    Seams seams(dir, &clock);
    TForm1* form = TForm1::create(seams.env);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        form->adjustSize();
        form->move(area.center() - form->rect().center());
    }
    showAndPaint(app, form);
    // A meeting that did not load would make this a different start-up.
    const bool loaded = form->DS1->recordCount() > 0 && form->DS2->recordCount() > 0 &&
                        form->DispForm && form->DispFormB && form->AboutForm;
    delete form;
    return loaded ? 0 : 1;
}

int startupBreakdown(int& argc, char** argv, const QString& dir)
{
    const double t0 = nowMs();
    QTextStream out(stdout);
    auto mark = [&](const char* what) { out << QString::number(nowMs() - t0, 'f', 2) << " ms  " << what << "\n"; };
    QApplication app(argc, argv);
    mark("QApplication");
    entrySetup();
    mark("entry setup");
    SystemClock clock;
    Seams seams(dir, &clock);
    TForm1* form = new TForm1(seams.env);
    mark("main window");
    form->DispForm = new TDispForm(*form);
    mark("simple meter");
    form->AboutForm = new TAboutForm(*form, form);
    mark("About box");
    form->DispFormB = new TDispFormB(*form);
    mark("agenda meter");
    form->adjustSize();
    showAndPaint(app, form);
    mark("shown and painted");
    delete form;
    mark("deleted");
    return 0;
}

int childStartBare(int& argc, char** argv)
{
    if (qEnvironmentVariableIsSet("CORVALO_BENCH_BREAKDOWN")) {
        const double t0 = nowMs();
        QTextStream out(stdout);
        QApplication app(argc, argv);
        out << nowMs() - t0 << " QApplication\n";
        auto* window = new QWidget;
        auto* layout = new QVBoxLayout(window);
        layout->addWidget(new QLabel(QStringLiteral("Corvalo")));
        out << nowMs() - t0 << " created\n";
        showAndPaint(app, window);
        out << nowMs() - t0 << " painted\n";
        delete window;
        return 0;
    }
    QApplication app(argc, argv);
    auto* window = new QWidget;
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(new QLabel(QStringLiteral("Corvalo")));
    showAndPaint(app, window);
    delete window;
    return 0;
}

namespace
{

// Notes when the meter's time label shows a new text: the moment it is painted.
class ShownTimes : public QObject
{
public:
    explicit ShownTimes(QLabel* label) : m_label(label) {}
    struct Shown {
        double atMs; // wall clock
        QString text;
    };
    QList<Shown> shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_label && event->type() == QEvent::Paint) {
            const QString text = m_label->text();
            if (shown.isEmpty() || shown.last().text != text)
                shown.append({wallMs(), text});
        }
        return false;
    }

private:
    QLabel* m_label;
};

int secondsOf(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 3)
        return -1;
    return parts[0].toInt() * 3600 + parts[1].toInt() * 60 + parts[2].toInt();
}

} // namespace

int childMeter(int& argc, char** argv, const QString& dir, int seconds, const QString& out)
{
    QApplication app(argc, argv);
    SystemClock clock;
    Seams seams(dir, &clock);
    std::unique_ptr<TForm1> form(TForm1::create(seams.env));
    form->show();
    form->CBAgenda->setChecked(false);
    // Nothing carried over: the display counts from 00:00:00.
    form->ElapsedSeconds = 0;
    form->ElapsedCost = 0;

    TDispForm& meter = *form->DispForm;
    ShownTimes probe(meter.LabelTime);
    meter.LabelTime->installEventFilter(&probe);

    form->BtnStartClick();
    // Without a window manager the window may never become active; the run
    // begins as the activation would begin it.
    if (meter.activationPending())
        meter.FormActivate();
    const double cpu0 = cpuMs();
    const double wall0 = nowMs();
    const qint64 start = meter.StartTime;

    // Up to a little past the last whole second, so that its display is seen.
    const qint64 endAt = start + qint64(seconds) * 1000 + 250;
    QTimer::singleShot(int(std::max<qint64>(0, endAt - clock.nowMs())), &app,
                       [&] { QCoreApplication::quit(); });
    app.exec();
    const double cpu = cpuMs() - cpu0;
    const double wall = nowMs() - wall0;
    meter.Button2Click(); // Stop: the totals go back to the main window

    // Every whole second of the run from the first tick on: when it was shown,
    // measured from the moment it was reached.
    int expected = 0;
    int repeatsOrSkips = 0;
    double worst = 0;
    double worstSecond = -1;
    for (const ShownTimes::Shown& s : probe.shown) {
        const int k = secondsOf(s.text);
        if (k != expected)
            ++repeatsOrSkips;
        expected = k + 1;
        if (k >= 1) {
            const double distance = s.atMs - (double(start) + 1000.0 * k);
            if (std::abs(distance) > std::abs(worst) || worstSecond < 0) {
                worst = distance;
                worstSecond = k;
            }
        }
    }
    const int lastShown = probe.shown.isEmpty() ? -1 : secondsOf(probe.shown.last().text);
    if (lastShown != seconds)
        ++repeatsOrSkips;

    QFile file(out);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    QTextStream s(&file);
    s << "cpu_ms=" << cpu << "\n";
    s << "wall_ms=" << wall << "\n";
    s << "shown=" << probe.shown.size() << "\n";
    s << "last_second=" << lastShown << "\n";
    s << "worst_distance_ms=" << worst << "\n";
    s << "worst_second=" << worstSecond << "\n";
    s << "repeats_or_skips=" << repeatsOrSkips << "\n";
    s << "elapsed_seconds_back=" << form->ElapsedSeconds << "\n";
    return 0;
}

} // namespace bench
