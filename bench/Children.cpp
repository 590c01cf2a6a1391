// The modes the bench binary runs in as a child process: each is a program of
// its own, so that start-up time and peak memory are those of a whole process.
#include "Bench.h"

#include "agenda/Unit2b.h"
#include "kit/ScriptedEnv.h"
#include "app/AppSetup.h"
#include "app/Unit1.h"
#include "help/AboutBox.h"
#include "meter/Unit2.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/Table.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include <tuple>

namespace bench
{

namespace
{

// Notes the first paint of anything inside one window.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget* window) : m_window(window) {}
    // Set by the filter at the first paint inside the window and never reset; showAndPaint polls
    // it.
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Child widgets count too, matched through window(), while paints of any other top-level
        // window are ignored.
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == m_window)
            painted = true;
        // Returning false passes every event on to its receiver, so the probe only watches.
        return false;
    }

private:
    QWidget* m_window;
};

// Shows the window and returns once its first paint has been flushed.
void showAndPaint(QApplication& app, QWidget* window)
{
    // The probe lives on the stack and is removed before it goes out of scope, so the application
    // never holds a filter to a destroyed object.
    FirstPaint probe(window);
    // Installed on the application rather than the window, because only there does it see the
    // paint events of every child widget.
    app.installEventFilter(&probe);
    window->show();
    // WaitForMoreEvents blocks until an event arrives, so the loop does not spin while waiting; it
    // ends after the pass in which the flag was set.
    while (!probe.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The paint pass that delivered the first paint event has ended here.
    app.removeEventFilter(&probe);
}

// (diagnostic) The memory map with resident sizes, for finding what the
// start-up keeps in memory: CORVALO_BENCH_SMAPS=file.
void dumpSmaps()
{
    // Without the environment variable this does nothing, so ordinary runs pay nothing for it.
    if (!qEnvironmentVariableIsSet("CORVALO_BENCH_SMAPS"))
        return;
    QFile in(QStringLiteral("/proc/self/smaps"));
    QFile out(qEnvironmentVariable("CORVALO_BENCH_SMAPS"));
    // If either file cannot be opened, the dump is skipped without notice.
    if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
        out.write(in.readAll());
}

// What the program's entry does before it creates the main window.
void entrySetup()
{
    // Shared by childStartApp and startupBreakdown, so both do the same work before the main
    // window exists.
    setUpApplication();
}

// The program's outside world in `dir`, on the clock given.
struct Seams : ScriptedEnv {
    // The folder is bound first and the clock is set after it, so the clock passed here is the one
    // the environment holds.
    Seams(const QString& dir, Clock* clock)
    {
        bind(dir);
        env.clock = clock;
    }
};

} // namespace

// Builds the folder through the program's own main window on a manual clock, writing 12 attendees
// and 8 agenda items, saving the meeting and closing the form.
int childPrepare(int& argc, char** argv, const QString& dir)
{
    QApplication app(argc, argv);
    ManualClock clock;
    Seams seams(dir, &clock);
    std::unique_ptr<TForm1> form(TForm1::create(seams.env));
    Table& attendees = *form->DS1;
    const char* names[] = {"Ada",   "Bruno", "Chiara", "Dmitri", "Elif",  "Farid",
                           "Greta", "Hugo",  "Ines",   "Jonas",  "Kaori", "Lena"};
    int n = 0;
    for (const char* name : names) {
        attendees.append();
        attendees.setValue(QStringLiteral("Name"), QString::fromLatin1(name));
        // Rates step by 7.5 from 40: Ada 40, Bruno 47.5, up to Lena at 40 + 7.5 * 11 = 122.5. n is
        // incremented here, so the Checked test sees 1 to 12, and Dmitri, Hugo and Lena (4, 8, 12)
        // are unchecked.
        attendees.setValue(QStringLiteral("Rate"), 40.0 + 7.5 * n++);
        attendees.setValue(QStringLiteral("Checked"), n % 4 != 0);
        attendees.post();
    }
    Table& agenda = *form->DS2;
    for (int i = 1; i <= 8; ++i) {
        agenda.append();
        agenda.setValue(QStringLiteral("No"), i);
        agenda.setValue(QStringLiteral("Item"), QStringLiteral("Agenda item %1").arg(i));
        // Times cycle 10, 15 and 5 minutes for i = 1, 2 and 3 (5 + 5 * (i % 3)), repeating over
        // the eight items.
        agenda.setValue(QStringLiteral("Time"), 5 + 5 * (i % 3));
        agenda.post();
    }
    form->CurrentFile = QDir(dir).filePath(QStringLiteral("meeting.kq"));
    form->SaveMeeting();
    form->FormClose(); // the settings file
    // The exit code is the only result; runChild reports any nonzero code as a failure.
    return QFile::exists(form->CurrentFile) ? 0 : 1;
}

int childStartApp(int& argc, char** argv, const QString& dir)
{
    QApplication app(argc, argv);
    entrySetup();
    SystemClock clock;
    Seams seams(dir, &clock);
    // The load check below expects create() to have made DispForm, DispFormB and AboutForm;
    // startupBreakdown builds them one by one instead, to time each.
    TForm1* form = TForm1::create(seams.env);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Sized before the move so that the centring uses the window's final size.
        form->adjustSize();
        form->move(area.center() - form->rect().center());
    }
    showAndPaint(app, form);
    // Reported straight after the paint pass, before the memory dump and the load check, so the
    // paint figure covers only the start-up.
    reportPainted();
    dumpSmaps();
    // A meeting that did not load would make this a different start-up.
    const bool loaded = form->DS1->recordCount() > 0 && form->DS2->recordCount() > 0 &&
                        form->DispForm && form->DispFormB && form->AboutForm;
    // The form is a raw pointer, so it is deleted by hand while the QApplication on the stack
    // still exists.
    delete form;
    return loaded ? 0 : 1;
}

int startupBreakdown(int& argc, char** argv, const QString& dir)
{
    // t0 is taken before QApplication exists, so the first mark includes building the application.
    const double t0 = nowMs();
    QTextStream out(stdout);
    auto mark = [&](const char* what) {
        out << QString::number(nowMs() - t0, 'f', 2) << " ms  " << what << "\n";
    };
    QApplication app(argc, argv);
    mark("QApplication");
    entrySetup();
    mark("entry setup");
    SystemClock clock;
    Seams seams(dir, &clock);
    // Constructed directly rather than through create(), so that each dependent form below gets
    // its own mark.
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
    // The teardown is timed as well; the last mark includes deleting the window and its forms.
    delete form;
    mark("deleted");
    return 0;
}

int childStartBare(int& argc, char** argv)
{
    QApplication app(argc, argv);
    // Only a window, a layout and one label, so the figure is the toolkit's start-up plus a first
    // paint.
    auto* window = new QWidget;
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(new QLabel(QStringLiteral("Corvalo")));
    showAndPaint(app, window);
    reportPainted();
    dumpSmaps();
    delete window;
    return 0;
}

int childStartWidgets(int& argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    // Every control inherits this font unless it sets its own, as the title, the mark and the
    // currency box do.
    window.setFont(Fonts::sans(13));
    auto* client = new QWidget;
    // The fixed client size stacks the 57-high header on the 425-high tabs: 57 + 425 = 482.
    client->setFixedSize(565, 482);
    window.setCentralWidget(client);

    auto* header = new QFrame(client);
    header->setGeometry(0, 0, 565, 57);
    header->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // A filled pixmap stands in the logo's place, so no image file is read.
    QPixmap logo(30, 31);
    logo.fill(Qt::darkBlue);
    auto* picture = new QLabel(header);
    picture->setGeometry(16, 13, 30, 31);
    picture->setPixmap(logo);
    auto* title = new QLabel(QStringLiteral("Professor Quellmar's Corvalo"), header);
    title->setFont(Fonts::sans(19));
    title->move(59, 18);
    auto* mark = new QLabel(QStringLiteral("TM"), header);
    mark->setFont(Fonts::sans(11));
    mark->move(368, 18);

    auto* tabs = new QTabWidget(client);
    tabs->setGeometry(0, 57, 565, 425);
    for (int page = 0; page < 2; ++page) {
        auto* w = new QWidget;
        tabs->addTab(w, page == 0 ? QStringLiteral("Attendees") : QStringLiteral("Agenda"));
        // There are 12 rows on the first page and 8 on the second, the same counts childPrepare
        // writes. The model is parented to the page and is deleted with it.
        auto* model = new QStandardItemModel(page == 0 ? 12 : 8, 3, w);
        model->setHorizontalHeaderLabels(
            {QStringLiteral("Attendee"), QStringLiteral("Hourly Cost"), QStringLiteral("Present")});
        for (int r = 0; r < model->rowCount(); ++r) {
            model->setItem(r, 0, new QStandardItem(QStringLiteral("Attendee %1").arg(r)));
            // Costs step by 7.5 from 40, as the prepared rates do; the unchecked rows here are r =
            // 0, 4 and 8.
            model->setItem(r, 1, new QStandardItem(QString::number(40 + 7.5 * r)));
            auto* check = new QStandardItem;
            check->setCheckable(true);
            check->setCheckState(r % 4 ? Qt::Checked : Qt::Unchecked);
            model->setItem(r, 2, check);
        }
        auto* table = new QTableView(w);
        table->setGeometry(16, 24, 377, 318);
        table->verticalHeader()->hide();
        table->setModel(model);
        // Each tuple gives a label's text and its position, unpacked by structured bindings.
        for (const auto& [text, x, y] : {std::tuple{"Time:", 424, 24},
                                         {"00:00:00", 472, 24},
                                         {"Cost:", 428, 48},
                                         {"0.00 $", 472, 48},
                                         {"Currency symbol", 424, 116}}) {
            auto* l = new QLabel(QString::fromLatin1(text), w);
            l->move(x, y);
        }
        for (const auto& [text, x, y] : {std::tuple{"Reset", 424, 72},
                                         {"Help", 424, 224},
                                         {"Exit", 424, 264},
                                         {"Start", 424, 344},
                                         {"Select All", 240, 344},
                                         {"Clear All", 320, 344}}) {
            // Every button is 75 by 25 and placed by absolute geometry, with no layout.
            auto* b = new QPushButton(QString::fromLatin1(text), w);
            b->setGeometry(x, y, 75, 25);
        }
        // Only the first page gets the editable currency box and the agenda check box.
        if (page == 0) {
            auto* currency = new QComboBox(w);
            currency->setEditable(true);
            currency->setFont(Fonts::serif(13));
            currency->addItems({QStringLiteral("$"), QStringLiteral("\u20AC")});
            currency->setGeometry(424, 136, 57, 22);
            auto* agenda = new QCheckBox(QStringLiteral("Use Agenda"), w);
            agenda->setGeometry(424, 320, 97, 17);
        }
    }
    // Four menus of four placeholder actions each fill the menu bar.
    for (const char* menu : {"&File", "&Options", "&Tell A Friend", "&Help"}) {
        QMenu* m = window.menuBar()->addMenu(QString::fromLatin1(menu));
        for (int i = 0; i < 4; ++i)
            m->addAction(QStringLiteral("Item %1").arg(i));
    }
    // The window is on the stack after app, so it is destroyed before the application without any
    // delete.
    showAndPaint(app, &window);
    reportPainted();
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
    // One entry per change of the painted text, in paint order; a repaint with the same text adds
    // nothing.
    QList<Shown> shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The text is read at paint time, so each entry dates when a value reached the screen, not
        // when it was set.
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

// Turns h:mm:ss into seconds: 01:02:03 gives 3600 + 120 + 3 = 3723. A text without exactly two
// colons gives -1, and fields that are not numbers count as 0.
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
    // The agenda box is cleared before Start; the run is then read from DispForm's time label.
    form->CBAgenda->setChecked(false);
    // Nothing carried over: the display counts from 00:00:00.
    form->ElapsedSeconds = 0;
    form->ElapsedCost = 0;

    TDispForm& meter = *form->DispForm;
    ShownTimes probe(meter.LabelTime);
    // The filter sits on the label alone and is installed before Start, so the first shown time is
    // captured.
    meter.LabelTime->installEventFilter(&probe);

    form->BtnStartClick();
    // Without a window manager the window may never become active; the run
    // begins as the activation would begin it.
    if (meter.activationPending())
        meter.FormActivate();
    // CPU and monotonic time are taken only after the meter has started, so the start-up stays out
    // of both figures.
    const double cpu0 = cpuMs();
    const double wall0 = nowMs();
    // The start time is on the meter's clock in milliseconds, and the shown moments use wallMs(),
    // so the distances below compare like with like.
    const qint64 start = meter.StartTime;

    // Up to a little past the last whole second, so that its display is seen.
    const qint64 endAt = start + qint64(seconds) * 1000 + 250;
    // A precise timer: a coarse one may fire 5 % of its interval early.
    QTimer::singleShot(int(std::max<qint64>(0, endAt - clock.nowMs())), Qt::PreciseTimer, &app,
                       [&] { QCoreApplication::quit(); });
    app.exec();
    const double cpu = cpuMs() - cpu0;
    const double wall = nowMs() - wall0;
    meter.Button2Click(); // Stop: the totals go back to the main window

    // Every whole second of the run from the first tick on: when it was shown,
    // measured from the moment it was reached.
    int expected = 0;
    // A text other than the expected next second counts once, and the expectation then follows
    // what was shown. Shown 0, 1, 3, 4 gives a count of one, not one for every later second.
    int repeatsOrSkips = 0;
    double worst = 0;
    double worstSecond = -1;
    std::vector<double> distances;
    for (const ShownTimes::Shown& s : probe.shown) {
        const int k = secondsOf(s.text);
        if (k != expected)
            ++repeatsOrSkips;
        expected = k + 1;
        // Second 0 is left out of the distances: it is shown at the start, not when a second is
        // reached.
        if (k >= 1) {
            // A positive distance means late: second 3 painted at start + 3012 gives 12 ms.
            const double distance = s.atMs - (double(start) + 1000.0 * k);
            distances.push_back(distance);
            // The first measured second always takes the place through worstSecond < 0; later only
            // a larger absolute distance replaces it, keeping its sign.
            if (std::abs(distance) > std::abs(worst) || worstSecond < 0) {
                worst = distance;
                worstSecond = k;
            }
        }
    }
    // An empty list gives -1; a last shown second other than the requested count adds one more to
    // the count.
    const int lastShown = probe.shown.isEmpty() ? -1 : secondsOf(probe.shown.last().text);
    if (lastShown != seconds)
        ++repeatsOrSkips;

    QFile file(out);
    // If the findings file cannot be opened the exit code is 1, which makes runChild report a
    // failure.
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    QTextStream s(&file);
    s << "cpu_ms=" << cpu << "\n";
    s << "wall_ms=" << wall << "\n";
    s << "shown=" << probe.shown.size() << "\n";
    s << "last_second=" << lastShown << "\n";
    s << "worst_distance_ms=" << worst << "\n";
    s << "worst_second=" << worstSecond << "\n";
    s << "median_distance_ms=" << median(distances) << "\n";
    s << "repeats_or_skips=" << repeatsOrSkips << "\n";
    // ElapsedSeconds as the main window holds it after Stop, which shows whether the totals were
    // handed back.
    s << "elapsed_seconds_back=" << form->ElapsedSeconds << "\n";
    return 0;
}

} // namespace bench
