// The Live View's page in a real browser (Debian's Chromium, headless): what
// a viewer sees as the meter runs, in English and German, in its three
// layouts. Skipped where no Chromium is installed.
#include "agenda/AgendaMeterWindow.h"
#include "app/Translations.h"
#include "kit/HeadlessBrowser.h"
#include "live/LiveServer.h"
#include "live/LiveView.h"
#include "meter/SimpleMeterWindow.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

// Waits until the page shows a value: `expression` compared with `expected`.
bool shows(HeadlessBrowser& browser, const QString& selector, const QString& expected)
{
    const QString escaped = QString(expected).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return browser.waitUntil(
        QStringLiteral("(document.querySelector('%1') || {}).textContent === '%2'")
            .arg(selector, escaped),
        20000);
}

bool stateIs(HeadlessBrowser& browser, const char* state)
{
    return browser.waitUntil(
        QStringLiteral("document.documentElement.dataset.state === '%1'").arg(QLatin1String(state)),
        20000);
}

} // namespace

class LivePageTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        if (HeadlessBrowser::executable().isEmpty())
            QSKIP("Chromium is not installed");
    }
    void cleanup() { Translations::install({QStringLiteral("en")}); }

    void thePageFollowsAnAgendaRun_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("words"); // running, paused, stopped, near, heading
        QTest::newRow("English") << QStringLiteral("en")
                                 << QStringList{"Running", "Paused", "Stopped", "Near its budget",
                                                "Item 2 of 2"};
        QTest::newRow("German") << QStringLiteral("de")
                                << QStringList{"Läuft", "Angehalten", "Beendet",
                                               "Nahe an der Vorgabe", "Punkt 2 von 2"};
    }
    void thePageFollowsAnAgendaRun()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, words);
        Translations::install({language});
        AppFixture f;
        MainWindow& w = f.start();
        addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 60, true});
        addRow(w.meeting().agenda(), {1, QStringLiteral("Welcome"), 1});
        addRow(w.meeting().agenda(), {2, QStringLiteral("Roadmap <b>& \"plans\""), 10});
        LiveView& live = f.app->liveView();
        live.setSharing(true);

        HeadlessBrowser browser;
        QVERIFY2(browser.open(QUrl(live.address())), qPrintable(browser.lastError()));
        QVERIFY(stateIs(browser, "stopped"));
        QCOMPARE(browser.evaluate("document.documentElement.lang").toString(), language);
        QCOMPARE(browser.text("#state"), words[2]);

        w.attendeesPage->useAgendaBox->setChecked(true);
        w.startAgendaMeter();
        AgendaMeterWindow& b = *w.agendaMeter();
        QVERIFY(activateMeter(b));
        f.clock.advanceSeconds(48); // 80 % of the first item's minute
        b.tick();
        QVERIFY(shows(browser, "#time", "00:00:48"));
        QCOMPARE(browser.text("#state"), words[0]);
        QCOMPARE(browser.text("#item-title"), QStringLiteral("Welcome"));
        QCOMPARE(browser.text("#cost"), b.actualCostTotal->text()); // as the meter shows it
        QVERIFY(browser.waitUntil("document.documentElement.dataset.warning === 'near'", 20000));
        QCOMPARE(browser.text("#item-warning"), words[3]);

        clickAgendaRow(b, 1);
        QVERIFY(shows(browser, "#item-heading", words[4]));
        // The title is shown as text, never as markup.
        QCOMPARE(browser.text("#item-title"), QStringLiteral("Roadmap <b>& \"plans\""));
        QCOMPARE(browser.evaluate("document.querySelectorAll('b').length").toInt(), 0);
        b.togglePause();
        QVERIFY(stateIs(browser, "paused"));
        QCOMPARE(browser.text("#state"), words[1]);
        b.stop();
        QVERIFY(stateIs(browser, "stopped"));
        QCOMPARE(browser.text("#time"), w.meeting().timeText());
        QVERIFY2(browser.pageErrors().isEmpty(), qPrintable(browser.pageErrors().join('\n')));

        // Sharing ends: the page says it waits for the meter.
        live.setSharing(false);
        QVERIFY(browser.waitUntil("document.documentElement.dataset.connected === 'false'", 20000));
    }

    void threeLayoutsFitTheirWindows_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<bool>("transparent");
        QTest::newRow("full, phone") << QStringLiteral("full") << QSize(360, 640) << false;
        QTest::newRow("full, projector") << QStringLiteral("full") << QSize(1920, 1080) << false;
        QTest::newRow("compact") << QStringLiteral("compact") << QSize(640, 160) << false;
        QTest::newRow("overlay") << QStringLiteral("overlay") << QSize(1280, 720) << true;
    }
    void threeLayoutsFitTheirWindows()
    {
        QFETCH(QString, layout);
        QFETCH(QSize, window);
        QFETCH(bool, transparent);
        AppFixture f;
        MainWindow& w = f.start();
        addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 120.5, true});
        LiveView& live = f.app->liveView();
        live.setSharing(true);
        w.start();
        QVERIFY(activateMeter(*w.simpleMeter()));
        f.clock.advanceSeconds(3723);
        w.simpleMeter()->tick();

        const LiveView::Layout which =
            layout == QLatin1String("compact")   ? LiveView::Layout::Compact
            : layout == QLatin1String("overlay") ? LiveView::Layout::Overlay
                                                 : LiveView::Layout::Full;
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("page.png"));
        HeadlessBrowser browser;
        QVERIFY2(browser.screenshot(QUrl(live.address(which)), png, window,
                                    QStringLiteral("(document.querySelector('#time') || "
                                                   "{}).textContent === '01:02:03'"),
                                    transparent),
                 qPrintable(browser.lastError()));
        // The figures lie inside the window, whole.
        const QJsonValue fits = browser.evaluate(QStringLiteral(
            "['#time', '#cost', '#state'].every(s => { const r = "
            "document.querySelector(s).getBoundingClientRect(); return r.width > 0 && r.left >= 0 "
            "&& r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight; })"));
        QVERIFY(fits.toBool());
        QCOMPARE(browser.evaluate("document.documentElement.scrollHeight <= innerHeight").toBool(),
                 true);
        const QImage shot(png);
        QVERIFY(!shot.isNull());
        if (transparent) {
            // Over a camera picture: most of the page lets the picture through.
            int clear = 0;
            for (int y = 0; y < shot.height(); y += 8)
                for (int x = 0; x < shot.width(); x += 8)
                    clear += qAlpha(shot.pixel(x, y)) == 0;
            QVERIFY(clear > (shot.width() / 8) * (shot.height() / 8) * 3 / 4);
        }
        if (const QString out = qEnvironmentVariable("CORVALO_LIVE_SHOTS"); !out.isEmpty())
            QFile::copy(png, QDir(out).filePath(QStringLiteral("live-%1-%2x%3.png")
                                                    .arg(layout)
                                                    .arg(window.width())
                                                    .arg(window.height())));
        w.simpleMeter()->stop();
    }
};

QTEST_MAIN(LivePageTest)
#include "tst_livepage.moc"
