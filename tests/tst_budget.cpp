// Budget warnings on the agenda meter: the actual cells and the totals turn
// amber from 80 % of the budget and red past it, with the real meter, a
// hand-moved clock and the option on and off.
#include "support/TestSupport.h"

#include "agenda/AgendaMeterWindow.h"
#include "agenda/AgendaRunModel.h"
#include "agenda/BudgetWarning.h"
#include "platform/Colours.h"
#include "platform/CuePlayer.h"
#include "platform/Plugins.h"
#include "platform/SoundCuePlayer.h"
#include "records/RecordTable.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace
{

enum class Look { Plain, Amber, Red };

AgendaMeterWindow& startMeter(MainWindow& w)
{
    Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->setChecked(true);
    w.startAgendaMeter();
    AgendaMeterWindow& b = *w.agendaMeter();
    if (!activateMeter(b))
        QTest::qFail("the agenda meter did not begin its run", __FILE__, __LINE__);
    return b;
}

Look cellLook(const AgendaMeterWindow& b, int col, int row)
{
    const QModelIndex cell = meterPart<AgendaRunModel>(b, "agendaRun")->index(row, col);
    const QColor bg = cell.data(Qt::BackgroundRole).value<QColor>();
    const QColor fg = cell.data(Qt::ForegroundRole).value<QColor>();
    if (bg == BudgetWarning::nearBackground() && fg == BudgetWarning::nearText())
        return Look::Amber;
    if (bg == BudgetWarning::overBackground() && fg == BudgetWarning::overText())
        return Look::Red;
    // The column's own look, as without warnings: budget columns navy on pale
    // blue, actual columns red on pale pink.
    const bool actual = col == 2 || col == 4;
    if (bg == (actual ? QColor(255, 236, 236) : QColor(232, 244, 255)) &&
        fg == (actual ? QColor(Qt::red) : QColor(0, 0, 128)))
        return Look::Plain;
    return Look(-1);
}

Look labelLook(const QLabel* label)
{
    if (!label->autoFillBackground())
        return label->palette().color(QPalette::WindowText) == QColor(Qt::red) ? Look::Plain
                                                                               : Look(-1);
    const QColor bg = label->palette().color(QPalette::Window);
    const QColor fg = label->palette().color(QPalette::WindowText);
    if (bg == BudgetWarning::nearBackground() && fg == BudgetWarning::nearText())
        return Look::Amber;
    if (bg == BudgetWarning::overBackground() && fg == BudgetWarning::overText())
        return Look::Red;
    return Look(-1);
}

double luminance(const QColor& c)
{
    auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

Q_DECLARE_METATYPE(Look)

class TestBudget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void levels_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<int>("level");
        const int none = int(BudgetWarning::Level::None);
        const int near = int(BudgetWarning::Level::Near);
        const int over = int(BudgetWarning::Level::Over);
        QTest::newRow("79 %") << qint64(474) << qint64(10) << none;
        QTest::newRow("one second short of 80 %") << qint64(479) << qint64(10) << none;
        QTest::newRow("80 %") << qint64(480) << qint64(10) << near;
        QTest::newRow("100 %") << qint64(600) << qint64(10) << near;
        QTest::newRow("one second over") << qint64(601) << qint64(10) << over;
        QTest::newRow("no budget") << qint64(5000) << qint64(0) << none;
        QTest::newRow("negative budget") << qint64(5000) << qint64(-5) << none;
        QTest::newRow("80 % of one minute") << qint64(48) << qint64(1) << near;
        QTest::newRow("largest budget, far under") << qint64(0) << qint64(INT_MAX) << none;
    }
    void levels()
    {
        QFETCH(qint64, seconds);
        QFETCH(qint64, minutes);
        QFETCH(int, level);
        QCOMPARE(int(BudgetWarning::level(seconds, minutes)), level);
    }

    // The real meter: one item of 10 minutes run for a number of seconds.
    void thresholdsOnTheMeter_data()
    {
        QTest::addColumn<QVariant>("budget");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("warnings");
        QTest::addColumn<Look>("look");
        QTest::addColumn<bool>("compactRed");
        QTest::newRow("79 %") << QVariant(10) << 474 << true << Look::Plain << false;
        QTest::newRow("80 %") << QVariant(10) << 480 << true << Look::Amber << false;
        QTest::newRow("100 %") << QVariant(10) << 600 << true << Look::Amber << false;
        QTest::newRow("over") << QVariant(10) << 601 << true << Look::Red << true;
        QTest::newRow("no budget") << QVariant() << 4000 << true << Look::Plain << false;
        QTest::newRow("zero budget") << QVariant(0) << 4000 << true << Look::Plain << false;
        QTest::newRow("option off, 100 %") << QVariant(10) << 600 << false << Look::Plain << false;
        QTest::newRow("option off, over") << QVariant(10) << 601 << false << Look::Plain << false;
    }
    void thresholdsOnTheMeter()
    {
        QFETCH(QVariant, budget);
        QFETCH(int, seconds);
        QFETCH(bool, warnings);
        QFETCH(Look, look);
        QFETCH(bool, compactRed);

        AppFixture f;
        MainWindow& w = f.start();
        Find::action(w, "budgetWarningsAction")->setChecked(warnings);
        addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 60.0, true});
        addRow(w.meeting().agenda(), {1, QStringLiteral("Welcome"), budget});
        AgendaMeterWindow& b = startMeter(w);
        const QColor compactPlain =
            meterPart<QLabel>(b, "compactTimeValue")->palette().color(QPalette::WindowText);
        f.clock.advanceSeconds(seconds);
        b.tick();

        QCOMPARE(cellLook(b, 2, 0), look);
        QCOMPARE(cellLook(b, 4, 0), look);
        // The budget cells never change.
        QCOMPARE(cellLook(b, 1, 0), Look::Plain);
        QCOMPARE(cellLook(b, 3, 0), Look::Plain);
        // One item: the meeting stands where the item stands.
        QCOMPARE(labelLook(meterPart<QLabel>(b, "actualTimeTotal")), look);
        QCOMPARE(labelLook(meterPart<QLabel>(b, "actualCostTotal")), look);
        QCOMPARE(meterPart<QLabel>(b, "compactTimeValue")->palette().color(QPalette::WindowText),
                 compactRed ? BudgetWarning::overBackground() : compactPlain);
        b.stop();
    }

    // The cue changes at the tick that crosses the threshold, not before.
    void switchesAtTheTick()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 60.0, true});
        addRow(w.meeting().agenda(), {1, QStringLiteral("Welcome"), 1});
        AgendaMeterWindow& b = startMeter(w);
        f.clock.advanceSeconds(47);
        b.tick();
        QCOMPARE(cellLook(b, 2, 0), Look::Plain);
        f.clock.advanceSeconds(1);
        QCOMPARE(cellLook(b, 2, 0), Look::Plain);
        b.tick();
        QCOMPARE(cellLook(b, 2, 0), Look::Amber);
        f.clock.advanceSeconds(13);
        b.tick();
        QCOMPARE(cellLook(b, 2, 0), Look::Red);
        b.stop();
    }

    // Items and the total warn each against their own budget; times carried
    // from earlier runs show at once; an item that is no longer timed keeps
    // its cue; the next meeting starts from the agenda's figures again.
    void itemsAndTotalAreSeparate()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 60.0, true});
        addRow(w.meeting().agenda(), {1, QStringLiteral("Welcome"), 10, 0, 0.0});
        addRow(w.meeting().agenda(), {2, QStringLiteral("Budget"), 1, 70, 1.17});
        addRow(w.meeting().agenda(), {3, QStringLiteral("Other"), 60, 0, 0.0});
        AgendaMeterWindow& b = startMeter(w);
        QCOMPARE(cellLook(b, 2, 1), Look::Red); // carried 70 s over a 1-minute budget
        QCOMPARE(cellLook(b, 2, 0), Look::Plain);
        QCOMPARE(labelLook(meterPart<QLabel>(b, "actualTimeTotal")),
                 Look::Plain); // 70 s of 71 minutes
        // The compact time turns red for the current item, not for another.
        QCOMPARE(meterPart<QLabel>(b, "compactTimeValue")->palette().color(QPalette::WindowText),
                 QColor(Colours::navy));

        f.clock.advanceSeconds(9 * 60);
        b.tick();
        QCOMPARE(cellLook(b, 2, 0), Look::Amber);
        clickAgendaRow(b, 2);
        f.clock.advanceSeconds(48 * 60);
        b.tick();
        // 9 min + 70 s + 48 min of 71 minutes: 82 %.
        QCOMPARE(labelLook(meterPart<QLabel>(b, "actualTimeTotal")), Look::Amber);
        QCOMPARE(cellLook(b, 2, 2), Look::Amber);
        QCOMPARE(cellLook(b, 2, 0), Look::Amber); // kept from its last tick
        b.stop();

        // Reset and start again: nothing is over any more.
        f.prompts.answers = {Prompts::Ok};
        w.resetTotals();
        AgendaMeterWindow& again = startMeter(w);
        for (int r = 0; r < 3; ++r)
            QCOMPARE(cellLook(again, 2, r), Look::Plain);
        QCOMPARE(labelLook(meterPart<QLabel>(again, "actualTimeTotal")), Look::Plain);
        again.stop();
    }

    // The option is a setting of its own, after the seven of the program.
    void optionIsKeptInTheSettings()
    {
        AppFixture f;
        {
            MainWindow& w = f.start();
            QVERIFY(Find::action(w, "budgetWarningsAction")->isChecked());
            Find::action(w, "budgetWarningsAction")->setChecked(false);
            f.exit();
        }
        const QString ini = QString::fromUtf8(f.readFile(QStringLiteral("Corvalo.ini")));
        QVERIFY(ini.contains(QStringLiteral("UseAgenda=0\r\nBudgetWarnings=0\r\n")));
        MainWindow& w = f.start();
        QVERIFY(!Find::action(w, "budgetWarningsAction")->isChecked());
    }

    // Options > Sound Cues (off at first): with it on, the real meter plays a
    // cue when the item being timed passes its budget and when the meeting
    // passes its total, none while paused, none for what was over at the
    // start; with it off, nothing is even made ready.
    void soundCuesFollowTheOption()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 60.0, true});
        addRow(w.meeting().agenda(), {1, QStringLiteral("Welcome"), 1, 0, 0.0});
        addRow(w.meeting().agenda(), {2, QStringLiteral("Budget"), 2, 130, 2.17});
        addRow(w.meeting().agenda(), {3, QStringLiteral("Other"), 3, 0, 0.0});
        addRow(w.meeting().agenda(), {4, QStringLiteral("Wrap"), 10, 0, 0.0});
        QAction* option = Find::action(w, "soundCuesAction");
        QVERIFY(!option->isChecked());
        AgendaMeterWindow& off = startMeter(w);
        f.clock.advanceSeconds(61);
        off.tick();
        off.stop();
        QVERIFY(f.cues.played.isEmpty());
        QCOMPARE(f.cues.prepared, 0);

        option->trigger();
        QVERIFY(option->isChecked());
        QCOMPARE(f.cues.prepared, 1);
        // The first two items carry times over their budgets into the run.
        AgendaMeterWindow& b = startMeter(w);
        QVERIFY(b.soundCues());
        f.clock.advanceSeconds(59);
        b.tick();
        clickAgendaRow(b, 2);
        f.clock.advanceSeconds(179);
        b.tick();
        QTest::keyClick(&b, Qt::Key_Space); // paused
        f.clock.advanceSeconds(30);
        b.tick();
        QTest::keyClick(&b, Qt::Key_Space); // running
        QVERIFY(f.cues.played.isEmpty());
        f.clock.advanceSeconds(2);
        b.tick();
        QCOMPARE(f.cues.played, QList<Cue>{Cue::ItemOver});
        f.clock.advanceSeconds(60);
        b.tick();
        QCOMPARE(f.cues.played.size(), 1); // passed once
        clickAgendaRow(b, 1);              // over already: no cue
        // 120 + 130 + 241 s so far of 16 minutes: the meeting passes its total.
        f.clock.advanceSeconds(960 - 491);
        b.tick();
        QCOMPARE(f.cues.played.size(), 1);
        f.clock.advanceSeconds(1);
        b.tick();
        QCOMPARE(f.cues.played, (QList<Cue>{Cue::ItemOver, Cue::MeetingOver}));
        b.stop();
    }

    // Where the sound plugin cannot be had, turning the option on says why in
    // the words of every missing part and leaves it off, and a run goes on
    // silent; the setting is written only once it was turned on.
    void soundCuesUnavailableSaySo()
    {
        AppFixture f;
        QTemporaryDir empty;
        Plugins::setFolders({empty.path()});
        auto restore = qScopeGuard([] { Plugins::setFolders({}); });
        SoundCuePlayer sounds;
        f.env.cues = &sounds;
        {
            MainWindow& w = f.start();
            Find::action(w, "soundCuesAction")->trigger();
            QCOMPARE(f.prompts.errors(),
                     QStringList{QStringLiteral(
                         "Playing sound cues is not available: the part of Corvalo that provides "
                         "it (libcorvalo_sound.so) is missing or cannot be loaded. Installing "
                         "Corvalo again brings it back.")});
            QVERIFY(!Find::action(w, "soundCuesAction")->isChecked());
            // Had it been on from the settings, the run would go on silent.
            addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 60.0, true});
            addRow(w.meeting().agenda(), {1, QStringLiteral("Welcome"), 1});
            Find::action(w, "soundCuesAction")->setChecked(true);
            AgendaMeterWindow& b = startMeter(w);
            QVERIFY(!b.soundCues());
            f.clock.advanceSeconds(61);
            b.tick();
            b.stop();
            QCOMPARE(f.prompts.errors().size(), 1); // nothing more said during the run
            Find::action(w, "soundCuesAction")->setChecked(false);
            f.exit();
        }
        QVERIFY(!QString::fromUtf8(f.readFile(QStringLiteral("Corvalo.ini")))
                     .contains(QStringLiteral("SoundCues")));
        restore.dismiss();
        Plugins::setFolders({});
        f.env.cues = &f.cues;
        {
            MainWindow& w = f.start();
            Find::action(w, "soundCuesAction")->trigger();
            QCOMPARE(f.cues.prepared, 1);
            f.exit();
        }
        QVERIFY(QString::fromUtf8(f.readFile(QStringLiteral("Corvalo.ini")))
                    .contains(QStringLiteral("\r\nSoundCues=1\r\n")));
        f.cues.prepared = 0;
        MainWindow& w = f.start();
        QVERIFY(Find::action(w, "soundCuesAction")->isChecked());
        QCOMPARE(f.cues.prepared, 0); // start-up loads no sound
    }

    // Fixed pairs, readable on any desktop.
    void coloursKeepTheirContrast()
    {
        QVERIFY(contrast(BudgetWarning::nearBackground(), BudgetWarning::nearText()) >= 4.5);
        QVERIFY(contrast(BudgetWarning::overBackground(), BudgetWarning::overText()) >= 4.5);
        // The compact display's red time on the meter's white.
        QVERIFY(contrast(BudgetWarning::overBackground(), Qt::white) >= 4.5);
    }
};

QTEST_MAIN(TestBudget)
#include "tst_budget.moc"
