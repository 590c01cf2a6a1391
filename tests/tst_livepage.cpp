// The Live View's page in a real browser (Debian's Chromium, headless): what
// a viewer sees as the meter runs, in English and German, in its three
// layouts. Skipped where no Chromium is installed.
#include "agenda/AgendaMeterWindow.h"
#include "settings/Translations.h"
#include "kit/HeadlessBrowser.h"
#include "live/LiveServer.h"
#include "live/LiveView.h"
#include "meter/SimpleMeterWindow.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

namespace
{

// Waits until the page shows a value: `expression` compared with `expected`.
bool shows(HeadlessBrowser& browser, const QString& selector, const QString& expected)
{
    // The expected text goes inside a single-quoted script string, so each apostrophe is escaped
    // first; the `|| {}` turns a missing element into an undefined text, which keeps the wait
    // going instead of raising a page error.
    const QString escaped = QString(expected).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return browser.waitUntil(
        QStringLiteral("(document.querySelector('%1') || {}).textContent === '%2'")
            .arg(selector, escaped),
        20000);
}

// Waits until the root element's data-state attribute names `state`; the word is put into the
// script unescaped, so only the fixed words "stopped", "running" and "paused" are passed here.
bool stateIs(HeadlessBrowser& browser, const char* state)
{
    // Uses the same 20000 limit as every other wait in these tests.
    return browser.waitUntil(
        QStringLiteral("document.documentElement.dataset.state === '%1'").arg(QLatin1String(state)),
        20000);
}

// One attendee and a one-item agenda, shared and running in the agenda meter.
bool startSharedAgendaRun(AppFixture& f, MainWindow& w)
{
    // A rate of 60 with the agenda item's third figure as its budget: 5 here, against 1 in the
    // agenda run test.
    addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 60, true});
    addRow(w.meeting().agenda(), {1, QStringLiteral("Welcome"), 5});
    f.app->liveView().setSharing(true);
    // The use-agenda box is ticked before startAgendaMeter, so the run goes through the agenda
    // meter and not the simple one.
    Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->setChecked(true);
    w.startAgendaMeter();
    // The result is handed back so each caller can QVERIFY it and stop at a meter that never came
    // up.
    return activateMeter(*w.agendaMeter());
}

} // namespace

// Each test starts its own AppFixture and HeadlessBrowser, shares the Live View and checks the
// served page through scripts evaluated in the browser.
class LivePageTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before every test function and every data row, so each one is skipped on
    // its own where no Chromium executable is found.
    void init()
    {
        if (HeadlessBrowser::executable().isEmpty())
            QSKIP("Chromium is not installed");
    }
    // Puts English back after each test, so a German row never carries over into the tests that
    // follow, whose expected words are English.
    void cleanup() { Translations::install({QStringLiteral("en")}); }

    void thePageFollowsAnAgendaRun_data()
    {
        QTest::addColumn<QString>("language");
        // running, paused, stopped, near, heading, budget, ended
        QTest::addColumn<QStringList>("words");
        // Each list's order must match the comment above; the test reads the words by index, with
        // 0 running, 2 stopped and 6 ended.
        QTest::newRow("English") << QStringLiteral("en")
                                 << QStringList{"Running",
                                                "Paused",
                                                "Stopped",
                                                "Near its budget",
                                                "Item 2 of 2",
                                                "Budget (h:mm)",
                                                "The meter is no longer shared."};
        QTest::newRow("German") << QStringLiteral("de")
                                << QStringList{"Läuft",
                                               "Angehalten",
                                               "Beendet",
                                               "Nahe an der Vorgabe",
                                               "Punkt 2 von 2",
                                               "Soll (h:mm)",
                                               "Der Zähler wird nicht mehr geteilt."};
    }
    void thePageFollowsAnAgendaRun()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, words);
        // The language is installed before the fixture is built, so the app and the page it serves
        // start out in that language.
        Translations::install({language});
        AppFixture f;
        MainWindow& w = f.start();
        addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 60, true});
        // A one-minute budget for the first item, so a short run can bring it near its budget.
        addRow(w.meeting().agenda(), {1, QStringLiteral("Welcome"), 1});
        // The second title holds markup characters and quotes to test how the page escapes them.
        addRow(w.meeting().agenda(), {2, QStringLiteral("Roadmap <b>& \"plans\""), 10});
        LiveView& live = f.app->liveView();
        live.setSharing(true);

        HeadlessBrowser browser;
        // The page is opened before any meter runs, so it must first show the stopped state and
        // then follow the changes.
        QVERIFY2(browser.open(QUrl(live.address())), qPrintable(browser.lastError()));
        QVERIFY(stateIs(browser, "stopped"));
        // The page's lang attribute follows the installed translation, "en" or "de".
        QCOMPARE(browser.evaluate("document.documentElement.lang").toString(), language);
        QCOMPARE(browser.text("#state"), words[2]);

        Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->setChecked(true);
        w.startAgendaMeter();
        AgendaMeterWindow& b = *w.agendaMeter();
        QVERIFY(activateMeter(b));
        // 48 s at a rate of 60 per hour gives 60 × 48 / 3600 = 0.8, which is the cost text
        // computed below.
        f.clock.advanceSeconds(48); // 80 % of the first item's minute
        b.tick();
        QVERIFY(shows(browser, "#time", "00:00:48"));
        QCOMPARE(browser.text("#state"), words[0]);
        QCOMPARE(browser.text("#item-title"), QStringLiteral("Welcome"));
        // The program's one form of money, for the total and the item alike.
        const QString cost = w.meeting().costFormat().costText(0.8);
        QCOMPARE(browser.text("#cost"), cost);
        QCOMPARE(browser.text("#item-cost"), cost);
        // The budget in hours and minutes says so, beside times with seconds.
        QCOMPARE(browser.text("#budget-label"), words[5]);
        // The one-minute budget written in h:mm.
        QCOMPARE(browser.text("#item-budget"), QStringLiteral("0:01"));
        // 48 of the item's 60 seconds is 80 %, and the page marks that as near through
        // data-warning.
        QVERIFY(browser.waitUntil("document.documentElement.dataset.warning === 'near'", 20000));
        QCOMPARE(browser.text("#item-warning"), words[3]);

        // Row 1 is the second agenda item, so the heading turns to "Item 2 of 2" and the title to
        // the one with markup characters.
        clickAgendaRow(b, 1);
        QVERIFY(shows(browser, "#item-heading", words[4]));
        // The title is shown as text, never as markup.
        QCOMPARE(browser.text("#item-title"), QStringLiteral("Roadmap <b>& \"plans\""));
        // Had the title been parsed as markup, its `<b>` would have become an element and this
        // count would be 1.
        QCOMPARE(browser.evaluate("document.querySelectorAll('b').length").toInt(), 0);
        b.togglePause();
        // The pause is only asserted once the page reports it, since the page learns of it later
        // than the meter does.
        QVERIFY(stateIs(browser, "paused"));
        QCOMPARE(browser.text("#state"), words[1]);
        b.stop();
        QVERIFY(stateIs(browser, "stopped"));
        // Once stopped, the page shows the meeting's final time text rather than a running time.
        QCOMPARE(browser.text("#time"), w.meeting().timeText());
        // Stopped, the total keeps its form.
        QCOMPARE(browser.text("#cost"), w.meeting().costText());
        // The stopped total begins with the running text's first character or ends with its last
        // one, so the money sign stays on the same side in both forms.
        QVERIFY(w.meeting().costText().startsWith(cost.left(1)) ||
                w.meeting().costText().endsWith(cost.right(1)));
        // Any script error the page reported during the run fails the test and is printed.
        QVERIFY2(browser.pageErrors().isEmpty(), qPrintable(browser.pageErrors().join('\n')));

        // Sharing ends: the page says so, not that it waits.
        live.setSharing(false);
        // Waits for data-ended rather than a state word, because the page marks the end of sharing
        // separately from the meter's state.
        QVERIFY(browser.waitUntil("document.documentElement.dataset.ended === 'true'", 20000));
        QCOMPARE(browser.text("#status"), words[6]);
        // The end message must actually be visible, not only present in the document.
        QCOMPARE(browser.evaluate("document.querySelector('#status').hidden").toBool(), false);
    }

    // The speaking shares as the page shows them once ticked: one unnamed bar
    // per attendee, largest first, each as wide as its share; gone again
    // when unticked, and never a name.
    void speakingSharesShowAsUnnamedBars()
    {
        AppFixture f;
        MainWindow& w = f.start();
        // Speaking time is switched on in the app before the attendees are added and before the
        // Live View is told to share it.
        Find::action(w, "speakingTimeAction")->setChecked(true);
        addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 60, true});
        addRow(w.meeting().attendees(), {QStringLiteral("Zebedee"), 60, true});
        addRow(w.meeting().attendees(), {QStringLiteral("Xavier"), 60, true});
        LiveView& live = f.app->liveView();
        live.setSharing(true);
        live.setSpeakingShares(true);
        w.start();
        SimpleMeterWindow& m = *w.simpleMeter();
        QVERIFY(activateMeter(m));
        // Ann speaks for the first 15 s and Zebedee for the next 45 s, while Xavier never speaks;
        // of the 60 s that gives 25 %, 75 % and 0 %.
        m.markSpeaker(0);
        f.clock.advanceSeconds(15);
        m.markSpeaker(1);
        f.clock.advanceSeconds(45);
        // A tick after the last advance is what brings the 45 s of Zebedee into the figures.
        m.tick();

        HeadlessBrowser browser;
        QVERIFY2(browser.open(QUrl(live.address())), qPrintable(browser.lastError()));
        // The browser opens only after the speaking is done, so the first shares it receives
        // already hold all three attendees.
        QVERIFY(browser.waitUntil("document.querySelectorAll('.speaking-share').length === 3",
                                  20000));
        QCOMPARE(browser.evaluate("document.querySelector('#speaking').hidden").toBool(), false);
        // The full layout still fits: the figures make room for the shares.
        QCOMPARE(browser.evaluate("document.documentElement.dataset.shown").toString(),
                 QStringLiteral("full"));
        // The heading is English because cleanup reinstalled English after the German row.
        QCOMPARE(browser.text("#speaking-heading"), QStringLiteral("Speaking time"));
        const QJsonArray figures = browser.evaluate(QStringLiteral(
            "Array.from(document.querySelectorAll('.speaking-figure')).map(e => e.textContent)"))
                                       .toArray();
        // Largest first, which puts Zebedee's 75 before Ann's 25, with a no-break space between
        // each number and its percent sign.
        QCOMPARE(figures, QJsonArray({QStringLiteral("75\u00a0%"), QStringLiteral("25\u00a0%"),
                                      QStringLiteral("0\u00a0%")}));
        // Each bar's fill as wide as its share of the bar.
        QVERIFY2(browser.waitUntil("Array.from(document.querySelectorAll('.speaking-bar'))"
                                   ".every(b => b.clientWidth > 20)",
                                   20000),
                 qPrintable(browser.evaluate(QStringLiteral(
                     "(() => { const b = document.querySelector('.speaking-bar'); "
                     "return [getComputedStyle(b).display, b.clientWidth, "
                     "getComputedStyle(b.parentNode).display, innerWidth, innerHeight, "
                     "document.querySelector('#speaking').getBoundingClientRect().width, "
                     "document.documentElement.className].join('|'); })()")).toString()));
        // Each value is the fill, which is the bar's first child, as a percentage of the bar's
        // inner width: a 75 % share over a 200 px bar should measure 150 px, or 75.
        const QJsonArray widths = browser.evaluate(QStringLiteral(
            "Array.from(document.querySelectorAll('.speaking-bar')).map(b => "
            "100 * b.firstChild.getBoundingClientRect().width / b.clientWidth)")).toArray();
        QCOMPARE(widths.size(), 3);
        const double shares[] = {75, 25, 0};
        // A tolerance of 2 points allows for rounding in the layout.
        for (int i = 0; i < 3; ++i)
            QVERIFY2(qAbs(widths[i].toDouble() - shares[i]) < 2,
                     qPrintable(QString::number(widths[i].toDouble())));
        // The whole page markup is searched, so a name hidden in an attribute or a hidden element
        // also fails the test.
        for (const char* name : {"Ann", "Zebedee", "Xavier"})
            QVERIFY2(!browser.dom().contains(QLatin1String(name)), name);
        QVERIFY2(browser.pageErrors().isEmpty(), qPrintable(browser.pageErrors().join('\n')));

        // The bars are only hidden when speaking shares are switched off, while sharing itself
        // stays on.
        live.setSpeakingShares(false);
        QVERIFY(browser.waitUntil("document.querySelector('#speaking').hidden", 20000));
        m.stop();
    }

    // Each row gives a layout, the browser window to render it in, and whether the shot is taken
    // with a transparent background.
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
        // A rate with a fraction, and a run past one hour, so the figures are longer than in the
        // other tests.
        addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 120.5, true});
        LiveView& live = f.app->liveView();
        live.setSharing(true);
        w.start();
        QVERIFY(activateMeter(*w.simpleMeter()));
        // 3723 s is 1 h 2 min 3 s, the "01:02:03" the screenshot waits for before capturing.
        f.clock.advanceSeconds(3723);
        w.simpleMeter()->tick();

        // Any layout name other than "compact" or "overlay" maps to Full.
        const LiveView::Layout which =
            layout == QLatin1String("compact")   ? LiveView::Layout::Compact
            : layout == QLatin1String("overlay") ? LiveView::Layout::Overlay
                                                 : LiveView::Layout::Full;
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("page.png"));
        HeadlessBrowser browser;
        // The shot is taken only once #time reads 01:02:03, and it is rendered at the row's window
        // size and with or without transparency.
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
        // The page must not be taller than the window, so nothing needs scrolling.
        QCOMPARE(browser.evaluate("document.documentElement.scrollHeight <= innerHeight").toBool(),
                 true);
        const QImage shot(png);
        QVERIFY(!shot.isNull());
        if (transparent) {
            // Over a camera picture: most of the page lets the picture through.
            int clear = 0;
            // Samples every eighth pixel in both directions; at 1280 × 720 that is 160 × 90 =
            // 14400 samples, and more than 10800 of them must be fully transparent.
            for (int y = 0; y < shot.height(); y += 8)
                for (int x = 0; x < shot.width(); x += 8)
                    clear += qAlpha(shot.pixel(x, y)) == 0;
            QVERIFY(clear > (shot.width() / 8) * (shot.height() / 8) * 3 / 4);
        }
        // When this environment variable names a directory, the shot is also copied there, for
        // example as live-full-360x640.png; whether the copy succeeds is not checked.
        if (const QString out = qEnvironmentVariable("CORVALO_LIVE_SHOTS"); !out.isEmpty())
            QFile::copy(png, QDir(out).filePath(QStringLiteral("live-%1-%2x%3.png")
                                                    .arg(layout)
                                                    .arg(window.width())
                                                    .arg(window.height())));
        // The meter is stopped before the fixture goes out of scope.
        w.simpleMeter()->stop();
    }

    // The address's options, as the Live View window writes them.
    void theAddressSaysWhatThePageShows_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("shown");  // selectors shown
        QTest::addColumn<QStringList>("hidden"); // selectors not shown
        // An empty query is the plain address with no options, where all four parts show.
        QTest::newRow("everything")
            << QString() << QStringList{"#time", "#cost", "#state", "#item"} << QStringList{};
        QTest::newRow("time only") << QStringLiteral("?show=time") << QStringList{"#time"}
                                   << QStringList{"#cost", "#state", "#item"};
        QTest::newRow("cost and item, overlay")
            << QStringLiteral("?layout=overlay&show=cost,item")
            << QStringList{"#cost", "#item-title"} << QStringList{"#time", "#state"};
        QTest::newRow("no state, compact")
            << QStringLiteral("?layout=compact&show=time,cost,item")
            << QStringList{"#time", "#cost", "#item-title"} << QStringList{"#state"};
    }
    // Every row runs a shared agenda meter, so the item part has something to show.
    void theAddressSaysWhatThePageShows()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        AppFixture f;
        MainWindow& w = f.start();
        LiveView& live = f.app->liveView();
        QVERIFY(startSharedAgendaRun(f, w));
        HeadlessBrowser browser;
        // The query begins with "?", so it is appended straight onto the plain address.
        QVERIFY2(browser.open(QUrl(live.address() + query)), qPrintable(browser.lastError()));
        QVERIFY(stateIs(browser, "running"));
        // getClientRects() is empty for an element that is not displayed, such as one with
        // display: none, so this counts an element as shown only when it takes part in the layout.
        const auto visible = [&](const QString& selector) {
            return browser
                .evaluate(QStringLiteral("document.querySelector('%1').getClientRects().length > 0")
                              .arg(selector))
                .toBool();
        };
        for (const QString& s : shown)
            QVERIFY2(visible(s), qPrintable(s));
        for (const QString& s : hidden)
            QVERIFY2(!visible(s), qPrintable(s));
        QVERIFY2(browser.pageErrors().isEmpty(), qPrintable(browser.pageErrors().join('\n')));
        // The agenda meter is stopped before the fixture goes out of scope.
        w.agendaMeter()->stop();
    }

    void theOverlaySitsInItsCornerAtItsSize_data()
    {
        QTest::addColumn<QString>("corner");
        QTest::addColumn<bool>("top");
        QTest::addColumn<bool>("right");
        // With no corner given, the overlay is expected at the bottom left.
        QTest::newRow("default") << QString() << false << false;
        QTest::newRow("bottom right") << QStringLiteral("bottom-right") << false << true;
        QTest::newRow("top left") << QStringLiteral("top-left") << true << false;
        QTest::newRow("top right") << QStringLiteral("top-right") << true << true;
    }
    void theOverlaySitsInItsCornerAtItsSize()
    {
        QFETCH(QString, corner);
        QFETCH(bool, top);
        QFETCH(bool, right);
        AppFixture f;
        MainWindow& w = f.start();
        addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 60, true});
        LiveView& live = f.app->liveView();
        live.setSharing(true);
        // The overlay address already carries a query, so the corner and the scale below are
        // joined with "&".
        QString address = live.address(LiveView::Layout::Overlay);
        if (!corner.isEmpty())
            address += QStringLiteral("&corner=") + corner;
        HeadlessBrowser browser;
        // Returns the box's distances from the window's top, bottom, left and right edges, in that
        // order.
        const QString box = QStringLiteral(
            "(() => { const r = document.querySelector('.meter').getBoundingClientRect(); "
            "return [r.top, innerHeight - r.bottom, r.left, innerWidth - r.right]; })()");
        const QString timeSize = QStringLiteral(
            "parseFloat(getComputedStyle(document.querySelector('#time')).fontSize)");
        double size[2] = {0, 0};
        // The first pass opens the address as it is and the second adds scale=1.5, in the same
        // browser; the corner must hold in both.
        for (int scaled = 0; scaled < 2; ++scaled) {
            QVERIFY2(browser.open(QUrl(address + (scaled ? "&scale=1.5" : ""))),
                     qPrintable(browser.lastError()));
            QVERIFY(stateIs(browser, "stopped"));
            const QJsonArray gaps = browser.evaluate(box).toArray();
            // The indexes pick the near edge by the row's flags: gap 0 is the top and gap 1 the
            // bottom, gap 2 the left and gap 3 the right.
            QVERIFY(qAbs(gaps[top ? 0 : 1].toDouble()) < 1); // against its edge
            QVERIFY(gaps[top ? 1 : 0].toDouble() > 100);     // far from the other
            QVERIFY(qAbs(gaps[right ? 3 : 2].toDouble()) < 1);
            // Only 10 px are asked for horizontally, against 100 px vertically.
            QVERIFY(gaps[right ? 2 : 3].toDouble() > 10);
            size[scaled] = browser.evaluate(timeSize).toDouble();
        }
        QVERIFY(size[0] > 0);
        // The time's font size with scale=1.5 must be 1.5 times the unscaled one, within 0.02; for
        // example 40 px becomes 60 px.
        QVERIFY(qAbs(size[1] / size[0] - 1.5) < 0.02);
    }

    // Light or dark as the address says, whatever the system prefers; the
    // system's own choice without one.
    void lightOrDarkAsAsked_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<bool>("systemDark");
        QTest::addColumn<QString>("background");
        // Without a theme in the address, the browser's own preference decides: white when light
        // and rgb(18, 18, 18) when dark.
        QTest::newRow("system light") << QString() << false << QStringLiteral("rgb(255, 255, 255)");
        QTest::newRow("system dark") << QString() << true << QStringLiteral("rgb(18, 18, 18)");
        QTest::newRow("dark asked")
            << QStringLiteral("dark") << false << QStringLiteral("rgb(18, 18, 18)");
        // An asked theme wins even against the opposite system setting.
        QTest::newRow("light asked")
            << QStringLiteral("light") << true << QStringLiteral("rgb(255, 255, 255)");
    }
    void lightOrDarkAsAsked()
    {
        QFETCH(QString, theme);
        QFETCH(bool, systemDark);
        QFETCH(QString, background);
        AppFixture f;
        f.start();
        LiveView& live = f.app->liveView();
        live.setSharing(true);
        HeadlessBrowser browser;
        // The system preference is set before the page opens, so the page sees it from its first
        // render.
        QVERIFY(browser.setDarkScheme(systemDark));
        // An empty theme adds nothing to the address, which leaves the choice to the system
        // preference.
        const QString query = theme.isEmpty() ? QString() : QStringLiteral("?theme=") + theme;
        QVERIFY2(browser.open(QUrl(live.address() + query)), qPrintable(browser.lastError()));
        QVERIFY(stateIs(browser, "stopped"));
        QCOMPARE(browser.evaluate("getComputedStyle(document.body).backgroundColor").toString(),
                 background);
    }

    // Nothing shows while the meter is stopped, where the address asks for
    // it; and an overlay shows nothing once the sharing ended.
    void nothingShowsWhenThereIsNothingToShow()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 60, true});
        LiveView& live = f.app->liveView();
        live.setSharing(true);
        // This checks the computed visibility, so the meter may keep its place in the layout while
        // it is hidden.
        const QString meterShown = QStringLiteral(
            "getComputedStyle(document.querySelector('.meter')).visibility === 'visible'");
        HeadlessBrowser browser;
        // stopped=hide hides the meter only while it is stopped: it is hidden before the run,
        // shown while running, and hidden again after.
        QVERIFY2(browser.open(QUrl(live.address(LiveView::Layout::Overlay) + "&stopped=hide")),
                 qPrintable(browser.lastError()));
        QVERIFY(stateIs(browser, "stopped"));
        QVERIFY(!browser.evaluate(meterShown).toBool());
        w.start();
        QVERIFY(activateMeter(*w.simpleMeter()));
        QVERIFY(stateIs(browser, "running"));
        QVERIFY(browser.evaluate(meterShown).toBool());
        w.simpleMeter()->stop();
        QVERIFY(stateIs(browser, "stopped"));
        QVERIFY(!browser.evaluate(meterShown).toBool());

        // A second overlay without the option shows the meter even when stopped, and hides it only
        // once sharing has ended.
        HeadlessBrowser overlay;
        QVERIFY2(overlay.open(QUrl(live.address(LiveView::Layout::Overlay))),
                 qPrintable(overlay.lastError()));
        QVERIFY(stateIs(overlay, "stopped"));
        QVERIFY(overlay.evaluate(meterShown).toBool());
        live.setSharing(false);
        QVERIFY(overlay.waitUntil("document.documentElement.dataset.ended === 'true'", 20000));
        QVERIFY(!overlay.evaluate(meterShown).toBool());
    }

    // A streaming program's custom style reaches the page; a script the
    // page did not bring still does not run.
    void aStreamingProgramMayRestyleThePage()
    {
        AppFixture f;
        f.start();
        LiveView& live = f.app->liveView();
        // Both network and sharing are switched on before the page is opened.
        live.setNetwork(true);
        live.setSharing(true);
        HeadlessBrowser browser;
        QVERIFY2(browser.open(QUrl(live.address(LiveView::Layout::Overlay))),
                 qPrintable(browser.lastError()));
        QVERIFY(stateIs(browser, "stopped"));
        // Appends a style element and a script element from outside, the way a streaming program's
        // custom style would be added; the script only sets window.injected, so its absence shows
        // it did not run.
        browser.evaluate(QStringLiteral(
            "(() => { const s = document.createElement('style'); "
            "s.textContent = '#time { color: rgb(1, 2, 3) !important; }'; "
            "document.head.appendChild(s); "
            "const j = document.createElement('script'); j.textContent = 'window.injected = 1;'; "
            "document.head.appendChild(j); return true; })()"));
        // The injected rule with !important must win over the page's own colour for #time.
        QCOMPARE(
            browser.evaluate("getComputedStyle(document.querySelector('#time')).color").toString(),
            QStringLiteral("rgb(1, 2, 3)"));
        QCOMPARE(browser.evaluate("typeof window.injected").toString(),
                 QStringLiteral("undefined"));
        // Only the refused script was reported: no missing icon, no refused style.
        const QStringList errors = browser.pageErrors();
        // At most one error, and it must be about a script; an error about the style or a missing
        // resource fails here.
        QVERIFY2(errors.size() <= 1, qPrintable(errors.join('\n')));
        for (const QString& e : errors)
            QVERIFY2(e.contains(QLatin1String("script"), Qt::CaseInsensitive), qPrintable(e));
        // The page must still carry its icon link.
        QVERIFY(browser.evaluate("document.querySelector('link[rel=icon]') !== null").toBool());
    }

    // On a phone, the item stands under the figures, not alone at the
    // bottom below an empty middle.
    void onAPhoneTheItemStaysWithTheFigures()
    {
        AppFixture f;
        MainWindow& w = f.start();
        LiveView& live = f.app->liveView();
        QVERIFY(startSharedAgendaRun(f, w));
        HeadlessBrowser browser;
        // Opens at a phone-sized 360 × 640 window.
        QVERIFY2(browser.open(QUrl(live.address()), QSize(360, 640)),
                 qPrintable(browser.lastError()));
        QVERIFY(stateIs(browser, "running"));
        // Waits for the full layout, since the positions measured below only apply to it.
        QVERIFY(browser.waitUntil("document.documentElement.dataset.shown === 'full'", 20000));
        // The first value is the gap from the cost figure's bottom down to the item's top, and the
        // second is the space left between the item and the bottom of the window.
        const QJsonArray r = browser
                                 .evaluate(QStringLiteral(
                                     "(() => { const c = document.querySelector('#cost-figure')"
                                     ".getBoundingClientRect(); const i = document.querySelector("
                                     "'#item').getBoundingClientRect(); "
                                     "return [i.top - c.bottom, innerHeight - i.bottom]; })()"))
                                 .toArray();
        // Under 40 px, the item sits right under the figures; with more than 40 px left below it,
        // it is not pushed down to the bottom edge.
        QVERIFY2(r[0].toDouble() < 40, qPrintable(QString::number(r[0].toDouble())));
        QVERIFY2(r[1].toDouble() > 40, qPrintable(QString::number(r[1].toDouble())));
        // The agenda meter is stopped before the fixture goes out of scope.
        w.agendaMeter()->stop();
    }
};

// Creates the application object that the fixtures and widgets need, then runs every test function
// and data row in this class.
QTEST_MAIN(LivePageTest)
#include "tst_livepage.moc"
