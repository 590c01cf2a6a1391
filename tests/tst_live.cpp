// The Live View: the real server on the loopback, driven by real meter runs
// on the hand-moved clock; hostile requests; the window and the text file.
#include "agenda/AgendaMeterWindow.h"
#include "kit/HttpProbe.h"
#include "live/LiveServer.h"
#include "live/LiveView.h"
#include "live/LiveViewWindow.h"
#include "live/QrCode.h"
#include "meter/SimpleMeterWindow.h"
#include "platform/Plugins.h"
#include "platform/WindowPlacement.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QJsonObject>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTcpServer>
#include <QtTest>

#include <sys/resource.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{

using Check = std::function<bool(const QJsonObject&)>;

// Reads events until one passes the check (events may be merged when the
// figures change faster than a viewer reads); an empty object if none came.
QJsonObject eventWhere(HttpProbe& viewer, const Check& check)
{
    // At most 50 events are read, so a stream whose figures keep changing without ever matching
    // still ends the search. An empty event means the stream gave nothing in time or closed, and
    // it is returned at once so callers can test isEmpty.
    for (int i = 0; i < 50; ++i) {
        const QJsonObject e = viewer.nextEvent();
        if (e.isEmpty() || check(e))
            return e;
    }
    // Fifty events without a match give the same empty object as a silent stream, so callers
    // cannot tell the two cases apart.
    return {};
}

// The lambda captures the pointer, not a copy of the text, so the argument must outlive the check.
// Every caller here passes a string literal.
Check stateIs(const char* state)
{
    // An event without a "state" key reads as an empty string, which never equals the non-empty
    // literals used here.
    return [state](const QJsonObject& e) { return e.value("state").toString() == state; };
}

// The time is matched as the meter's formatted text, so 5.2 seconds of clock must be sought as
// "00:00:05".
Check timeIs(const char* time)
{
    return [time](const QJsonObject& e) { return e.value("time").toString() == time; };
}

// The request is sent but the answer is not read, so a caller must call readHead before nextEvent.
// The from argument, when given, goes to the probe as the address to connect from; the crowd test
// uses 127.0.0.2.
std::unique_ptr<HttpProbe> openStream(quint16 port, const QByteArray& path = "/events",
                                      const char* from = nullptr)
{
    auto viewer = std::make_unique<HttpProbe>(port, from);
    // An HTTP/1.1 request with the server's own Host line, closed by the blank line that ends the
    // head.
    viewer->send("GET " + path + " HTTP/1.1\r\n" + HttpProbe::hostLine(port) + "\r\n");
    return viewer;
}

// What every answer carries, errors included.
void checkSafetyHeaders(const HttpProbe::Reply& r)
{
    // Header names are looked up in lower case.
    const QByteArray policy = r.headers.value("content-security-policy");
    QVERIFY(policy.startsWith("default-src 'none'"));
    // Scripts only from the page's own files; styles also inline, which is
    // how a streaming program restyles a page.
    QVERIFY(policy.contains("script-src 'self';"));
    QVERIFY(policy.contains("style-src 'self' 'unsafe-inline';"));
    // Exactly one "unsafe" in the whole policy, the inline styles, so scripts never get inline or
    // eval allowances.
    QCOMPARE(policy.count("unsafe"), 1);
    QCOMPARE(r.headers.value("x-content-type-options"), QByteArray("nosniff"));
    QCOMPARE(r.headers.value("cache-control"), QByteArray("no-store"));
    QCOMPARE(r.headers.value("referrer-policy"), QByteArray("no-referrer"));
}

// Gathers every text a viewer can fetch under base: the page, its style, its script, the snapshot,
// and the first event of the stream. The privacy tests search this text for names and amounts that
// must not appear. base is "/" locally, or "/<token>/" on the network.
QByteArray everythingServed(quint16 port, const QByteArray& base)
{
    QByteArray all;
    for (const char* path : {"", "live.css", "live.js", "snapshot.json"})
        all += HttpProbe::request(port, "GET", base + path).body;
    HttpProbe viewer(port);
    // An HTTP/1.0 request is sent without a Host line. readHead consumes the head, so nextEvent
    // then reads the first event after it.
    viewer.send("GET " + base + "events HTTP/1.0\r\n\r\n");
    viewer.readHead();
    all += QJsonDocument(viewer.nextEvent()).toJson();
    return all;
}

// Members are built in declaration order, so f exists before f.start() runs in the initialiser. w
// and live are references into the application f owns, and they stay valid only while f lives.
struct Sharing {
    AppFixture f;
    MainWindow& w;
    LiveView& live;
    // Sharing is turned on in the body, after both references are bound, so the server is
    // listening before any test asks for port().
    Sharing() : w(f.start()), live(f.app->liveView()) { live.setSharing(true); }
    // Asked of the server on each call: turning sharing off and on again can move it to another
    // port when the old one is taken.
    quint16 port() const { return live.server().port(); }
};

} // namespace

class LiveTest : public QObject
{
    Q_OBJECT

private slots:
    // The viewer connects before the run starts, so its first event shows the stopped state at
    // zero time. Each later change must then reach the open stream.
    void streamAndSnapshotFollowASimpleRun()
    {
        Sharing s;
        // One attendee at 3600 an hour, so the cost grows by one unit each second.
        addRow(s.w.meeting().attendees(), {QStringLiteral("Ann"), 3600, true});
        auto viewer = openStream(s.port());
        const HttpProbe::Reply head = viewer->readHead();
        QCOMPARE(head.status, 200);
        QCOMPARE(head.headers.value("content-type"),
                 QByteArray("text/event-stream; charset=utf-8"));
        // An event arrives without any change in the meeting: a new viewer is sent the current
        // figures at once.
        QJsonObject e = viewer->nextEvent();
        QCOMPARE(e.value("state").toString(), QStringLiteral("stopped"));
        QCOMPARE(e.value("time").toString(), QStringLiteral("00:00:00"));

        s.w.start();
        SimpleMeterWindow& m = *s.w.simpleMeter();
        QVERIFY(activateMeter(m));
        QVERIFY(!eventWhere(*viewer, stateIs("running")).isEmpty());
        // 5.2 seconds on the hand-moved clock show as 00:00:05 after the tick, because the time
        // text drops the fraction.
        s.f.clock.advanceSeconds(5.2);
        m.tick();
        e = eventWhere(*viewer, timeIs("00:00:05"));
        QCOMPARE(e.value("time").toString(), QStringLiteral("00:00:05"));
        // The cost goes out as the same text the meter's label shows, not as a number the page
        // formats itself.
        QCOMPARE(e.value("cost").toString(),
                 meterPart<QLabel>(m, "costValue")->text()); // as the meter shows it
        QCOMPARE(e.value("stateText").toString(), QStringLiteral("Running"));
        // Without an agenda the item field is present but null.
        QVERIFY(e.value("item").isNull());

        m.togglePause();
        e = eventWhere(*viewer, stateIs("paused"));
        QCOMPARE(e.value("stateText").toString(), QStringLiteral("Paused"));
        QCOMPARE(e.value("time").toString(), QStringLiteral("00:00:05"));
        // The snapshot says the same as the stream.
        const HttpProbe::Reply snap = HttpProbe::request(s.port(), "GET", "/snapshot.json");
        QCOMPARE(snap.status, 200);
        QCOMPARE(snap.headers.value("content-type"), QByteArray("application/json"));
        const QJsonObject o = QJsonDocument::fromJson(snap.body).object();
        QCOMPARE(o.value("state").toString(), QStringLiteral("paused"));
        // The snapshot and the last paused event carry the same seq, so both describe the same
        // state of the figures.
        QCOMPARE(o.value("seq"), e.value("seq"));

        // The run resumes, and 3 more seconds make 00:00:08. No time is counted while paused.
        m.togglePause();
        s.f.clock.advanceSeconds(3);
        m.tick();
        QVERIFY(!eventWhere(*viewer, timeIs("00:00:08")).isEmpty());
        m.stop();
        e = eventWhere(*viewer, stateIs("stopped"));
        // The final event uses the meeting's own time and cost texts, so the viewer ends on the
        // saved figures.
        QCOMPARE(e.value("time").toString(), s.w.meeting().timeText());
        QCOMPARE(e.value("cost").toString(), s.w.meeting().costText());
    }

    void agendaItemsAndWarningsReachTheViewer()
    {
        Sharing s;
        addRow(s.w.meeting().attendees(), {QStringLiteral("Ann"), 60, true});
        // Two agenda items, the first with a budget of 1 that the viewer is shown as "0:01".
        addRow(s.w.meeting().agenda(), {1, QStringLiteral("Welcome"), 1});
        addRow(s.w.meeting().agenda(), {2, QStringLiteral("Roadmap"), 2});
        auto viewer = openStream(s.port());
        QCOMPARE(viewer->readHead().status, 200);
        // Ticking this box is what makes startAgendaMeter run with the agenda. Without it no item
        // would be sent.
        Find::widget<QCheckBox>(s.w, "attendeesPage/useAgendaBox")->setChecked(true);
        s.w.startAgendaMeter();
        AgendaMeterWindow& b = *s.w.agendaMeter();
        QVERIFY(activateMeter(b));
        QJsonObject e = eventWhere(*viewer, stateIs("running"));
        QJsonObject item = e.value("item").toObject();
        QCOMPARE(item.value("title").toString(), QStringLiteral("Welcome"));
        QCOMPARE(item.value("heading").toString(), QStringLiteral("Item 1 of 2"));
        QCOMPARE(item.value("budget").toString(), QStringLiteral("0:01"));
        QCOMPARE(item.value("warning").toString(), QStringLiteral("none"));

        // 48 s of a minute is 80 %: near its budget; past the minute, over it.
        const struct {
            double seconds;
            const char* warning;
            const char* text;
        } steps[] = {{48, "near", "Near its budget"}, {13, "over", "Over its budget"}};
        // The clock is cumulative: after 48 seconds the first item is near its budget, and 13 more
        // (61 in all) put it over.
        for (const auto& step : steps) {
            s.f.clock.advanceSeconds(step.seconds);
            b.tick();
            e = eventWhere(*viewer, [&](const QJsonObject& e) {
                return e.value("item").toObject().value("warning").toString() == step.warning;
            });
            QCOMPARE(e.value("item").toObject().value("warningText").toString(),
                     QString::fromLatin1(step.text));
        }
        // 61 seconds at 60 an hour cost 60 × 61 / 3600 = 61/60, formatted by the meeting's own
        // cost format.
        QCOMPARE(e.value("item").toObject().value("actual").toString(), QStringLiteral("00:01:01"));
        QCOMPARE(e.value("item").toObject().value("cost").toString(),
                 s.w.meeting().costFormat().costText(61.0 / 60));

        // Row 1 counted from zero is the second item. The clock is not moved, so the meeting time
        // stays 00:01:01, while the new item starts with no warning.
        clickAgendaRow(b, 1);
        e = eventWhere(*viewer, [](const QJsonObject& e) {
            return e.value("item").toObject().value("number").toInt() == 2;
        });
        item = e.value("item").toObject();
        QCOMPARE(item.value("title").toString(), QStringLiteral("Roadmap"));
        QCOMPARE(item.value("warning").toString(), QStringLiteral("none"));
        QCOMPARE(e.value("time").toString(), QStringLiteral("00:01:01"));
        b.stop();
        e = eventWhere(*viewer, stateIs("stopped"));
        // Once stopped, the agenda item is withdrawn from the viewer.
        QVERIFY(e.value("item").isNull());
    }

    void nothingPrivateLeaves()
    {
        Sharing s;
        // On the network the address carries the token, so base below becomes its path.
        s.live.setNetwork(true);
        // An odd name and rate, and a file name, make any leak show up as an unmistakable
        // substring in what is served.
        addRow(s.w.meeting().attendees(), {QStringLiteral("Zebedee Quimby"), 123.45, true});
        s.w.meeting().setFileName(s.f.path(QStringLiteral("Board of Secrets.kq")));
        s.w.start();
        QVERIFY(activateMeter(*s.w.simpleMeter()));
        const QString address = s.live.address();
        const QByteArray base = QUrl(address).path().toUtf8();
        const QByteArray all = everythingServed(s.port(), base);
        QVERIFY(all.contains("running")); // the figures did come
        // "123" covers the hourly rate of 123.45 in any format, and ".kq" covers the file's
        // extension.
        for (const char* secret : {"Zebedee", "Quimby", "123", "Secrets", ".kq"})
            QVERIFY2(!all.contains(secret), secret);
        s.w.simpleMeter()->stop();
    }

    // The speaking shares reach a viewer only once the user ticks them in the
    // Live View's window: unnamed whole percentages, largest first. Names
    // never leave, ticked or not.
    void speakingSharesOnlyWhenTicked()
    {
        Sharing s;
        Find::action(s.w, "speakingTimeAction")->setChecked(true);
        addRow(s.w.meeting().attendees(), {QStringLiteral("Anna Ortiz"), 60.0, true});
        addRow(s.w.meeting().attendees(), {QStringLiteral("Zebedee Quimby"), 60.0, true});
        s.w.start();
        SimpleMeterWindow& m = *s.w.simpleMeter();
        QVERIFY(activateMeter(m));
        // Speaker 0 from 0 s to 10 s and speaker 1 from 10 s to 40 s give 10 and 30 seconds, that
        // is 25 % and 75 %. Sorted largest first, this makes {75, 25}.
        m.markSpeaker(0);
        s.f.clock.advanceSeconds(10);
        m.markSpeaker(1);
        s.f.clock.advanceSeconds(30);
        m.tick();
        QCOMPARE(s.w.meeting().liveFigures().speakingShares, QVector<int>({75, 25}));

        // This viewer joins after the shares exist, so its first event proves they are held back
        // before the box is ticked.
        auto viewer = openStream(s.port());
        QCOMPARE(viewer->readHead().status, 200);
        QJsonObject e = eventWhere(*viewer, timeIs("00:00:40"));
        QVERIFY(!e.isEmpty());
        QVERIFY(!e.contains("speaking"));

        LiveViewWindow* window = s.f.app->showLiveView();
        QVERIFY(!window->speakingSharesBox->isChecked());
        // A click rather than setChecked, so the window's own handler turns the live view's
        // setting on.
        window->speakingSharesBox->click();
        QVERIFY(s.live.speakingShares());
        e = eventWhere(*viewer, [](const QJsonObject& o) { return o.contains("speaking"); });
        QCOMPARE(e.value("speaking").toArray(), QJsonArray({75, 25}));
        QCOMPARE(e.value("labels").toObject().value("speaking").toString(),
                 QStringLiteral("Speaking time"));
        // Even with the shares sent, the attendees' names appear in nothing that is served.
        const QByteArray all = everythingServed(s.port(), QUrl(s.live.address()).path().toUtf8());
        for (const char* secret : {"Anna", "Ortiz", "Zebedee", "Quimby"})
            QVERIFY2(!all.contains(secret), secret);

        // Unticking again removes the key from the next event, rather than sending an empty list.
        window->speakingSharesBox->click();
        e = eventWhere(*viewer, [](const QJsonObject& o) { return !o.contains("speaking"); });
        QVERIFY(!e.isEmpty());
        m.stop();

        // The choice is kept, written once it is on.
        window->speakingSharesBox->click();
        // Leaving the application writes the settings file that is read next.
        s.f.exit();
        QVERIFY(s.f.readFile(QStringLiteral("Corvalo.ini")).contains("LiveViewSpeakingShares=1"));
    }

    void everyAnswerCarriesTheSafetyHeaders_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("status");
        QTest::newRow("page") << QByteArray("/") << 200;
        QTest::newRow("script") << QByteArray("/live.js") << 200;
        QTest::newRow("style") << QByteArray("/live.css") << 200;
        QTest::newRow("snapshot") << QByteArray("/snapshot.json") << 200;
        // An unknown path still gets the full set of safety headers on its 404.
        QTest::newRow("unknown") << QByteArray("/index.html") << 404;
    }
    void everyAnswerCarriesTheSafetyHeaders()
    {
        QFETCH(QByteArray, path);
        QFETCH(int, status);
        Sharing s;
        const HttpProbe::Reply r = HttpProbe::request(s.port(), "GET", path);
        QCOMPARE(r.status, status);
        checkSafetyHeaders(r);
    }

    void onTheNetworkOnlyTheTokenOpens_data()
    {
        QTest::addColumn<QByteArray>("path"); // TOKEN stands for the real one
        QTest::addColumn<int>("status");
        QTest::newRow("with the token") << QByteArray("/TOKEN/") << 200;
        QTest::newRow("snapshot with the token") << QByteArray("/TOKEN/snapshot.json") << 200;
        QTest::newRow("no token") << QByteArray("/") << 404;
        QTest::newRow("no token, snapshot") << QByteArray("/snapshot.json") << 404;
        QTest::newRow("token without slash") << QByteArray("/TOKEN") << 307;
        QTest::newRow("token without slash, layout") << QByteArray("/TOKEN?layout=compact") << 307;
        QTest::newRow("icon with the token") << QByteArray("/TOKEN/icon.svg") << 200;
        QTest::newRow("icon without the token") << QByteArray("/icon.svg") << 404;
        QTest::newRow("one digit off, no slash") << QByteArray("/TOKEX") << 404;
        QTest::newRow("one digit off") << QByteArray("/TOKEX/") << 404;
        QTest::newRow("token cut short") << QByteArray("/TOKEN-1/") << 404;
        QTest::newRow("token too long") << QByteArray("/TOKEN0/") << 404;
        QTest::newRow("upper case") << QByteArray("/UPPER/") << 404;
        QTest::newRow("climbing out") << QByteArray("/TOKEN/../snapshot.json") << 404;
        QTest::newRow("escaped climb") << QByteArray("/TOKEN/%2e%2e/TOKEN/") << 404;
        QTest::newRow("double slash") << QByteArray("//TOKEN/") << 404;
    }
    void onTheNetworkOnlyTheTokenOpens()
    {
        QFETCH(QByteArray, path);
        QFETCH(int, status);
        Sharing s;
        s.live.setNetwork(true);
        // The token is the 32 characters after the leading slash. The pattern requires lower-case
        // hexadecimal, which the "upper case" row depends on.
        const QByteArray token = QUrl(s.live.address()).path().mid(1, 32).toLatin1();
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$"))
                    .match(QString::fromLatin1(token))
                    .hasMatch());
        QByteArray p = path;
        // The order of these replacements matters. "TOKEN-1" contains "TOKEN", so it must become
        // the first 31 characters before the plain replacement runs. "TOKEN0" is left for the last
        // replacement and so becomes the whole token plus a 33rd character.
        p.replace("TOKEN-1", token.left(31));
        // The last character is changed to one that surely differs: a token ending in '0' gets
        // '1', any other gets '0'. For a token ending in 'a', the path ends in '0'.
        p.replace("TOKEX", token.left(31) + (token.endsWith('0') ? "1" : "0"));
        // A token made only of digits is unchanged by toUpper, so an "x" is appended to keep the
        // path different from the token.
        p.replace("UPPER", token.toUpper() == token ? token + "x" : token.toUpper());
        p.replace("TOKEN", token);
        const HttpProbe::Reply r = HttpProbe::request(s.port(), "GET", p);
        QCOMPARE(r.status, status);
        checkSafetyHeaders(r);
        // The address without its last slash leads to the page, its options kept.
        if (status == 307) {
            // The query is carried over to the redirect. For "/<token>?layout=compact" the
            // Location must be "/<token>/?layout=compact", and following it must give the page.
            QByteArray to = "/" + token + "/" + (p.contains('?') ? p.mid(p.indexOf('?')) : "");
            QCOMPARE(r.headers.value("location"), to);
            QCOMPARE(HttpProbe::request(s.port(), "GET", to).status, 200);
        }
    }

    void everySharingHasANewToken()
    {
        Sharing s;
        s.live.setNetwork(true);
        const QString first = s.live.address();
        // Turning sharing off and on again is what draws the new token.
        s.live.setSharing(false);
        s.live.setSharing(true);
        QVERIFY(s.live.address() != first);
        // The old token's path no longer opens anything, even though the server is listening
        // again.
        QCOMPARE(HttpProbe::request(s.port(), "GET", QUrl(first).path().toLatin1()).status, 404);
    }

    void hostileRequestsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QList<int>>("statuses"); // 0: closed without an answer
        // A head that is too large may be refused in several ways or simply dropped, so any of
        // these answers passes.
        const QList<int> tooLarge{0, 400, 413, 414, 431};
        // HOST is replaced by a Host line that already ends in CRLF, so "HOSTContent-Length"
        // becomes two separate header lines.
        QTest::newRow("POST") << QByteArray("POST / HTTP/1.1\r\nHOSTContent-Length: 3\r\n\r\nabc")
                              << QList<int>{405};
        for (const char* method : {"PUT", "DELETE", "OPTIONS", "TRACE", "PATCH", "BREW"})
            QTest::newRow(method) << QByteArray(method) + " / HTTP/1.1\r\nHOST\r\n"
                                  << QList<int>{405};
        QTest::newRow("request line of 9 KiB")
            << "GET /" + QByteArray(9 * 1024, 'a') + " HTTP/1.1\r\nHOST\r\n"
            << tooLarge;
        QTest::newRow("request line of 1 MiB")
            << "GET /" + QByteArray(1024 * 1024, 'a') + " HTTP/1.1\r\nHOST\r\n"
            << tooLarge;
        // 300 headers of about 45 bytes each go well past the head's 8 KiB bound.
        QByteArray many = "GET / HTTP/1.1\r\nHOST";
        for (int i = 0; i < 300; ++i)
            many += "X-Filler-" + QByteArray::number(i) + ": " + QByteArray(30, 'b') + "\r\n";
        QTest::newRow("headers of 12 KiB") << many + "\r\n" << tooLarge;
        QTest::newRow("one header of 100 KiB")
            << "GET / HTTP/1.1\r\nHOSTX-Big: " + QByteArray(100 * 1024, 'c') + "\r\n\r\n"
            << tooLarge;
        // The length is given explicitly because the bytes contain zeros, which would otherwise
        // end the literal early.
        QTest::newRow("not HTTP") << QByteArray(
                                         "\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03\r\n\r\n", 16)
                                  << QList<int>{0, 400};
        QTest::newRow("path outside")
            << QByteArray("GET /../../etc/passwd HTTP/1.1\r\nHOST\r\n") << QList<int>{404};
        QTest::newRow("escaped path")
            << QByteArray("GET /%2e%2e/%2e%2e/etc/passwd HTTP/1.1\r\nHOST\r\n") << QList<int>{404};
        // A full address with a foreign Host is refused either for its form or for its path.
        QTest::newRow("absolute address")
            << QByteArray("GET http://example.org/ HTTP/1.1\r\nHost: example.org\r\n\r\n")
            << QList<int>{400, 404};
    }
    void hostileRequestsAreRefused()
    {
        QFETCH(QByteArray, request);
        QFETCH(QList<int>, statuses);
        Sharing s;
        HttpProbe probe(s.port());
        QVERIFY(probe.connected());
        // Replaces every HOST marker with this server's Host line, port included.
        request.replace("HOST", HttpProbe::hostLine(s.port()));
        probe.send(request); // a server that stops reading may close before the end
        // A status of 0 means the connection closed before any answer head arrived.
        const int status = probe.readHead().status;
        QVERIFY2(statuses.contains(status), QByteArray::number(status));
        // The server goes on serving.
        QCOMPARE(HttpProbe::request(s.port(), "GET", "/snapshot.json").status, 200);
    }

    void viewersAreBoundedAndTheTickGoesOn()
    {
        Sharing s;
        addRow(s.w.meeting().attendees(), {QStringLiteral("Ann"), 60, true});
        // 64 viewers, and a crowd of connections that never say anything.
        std::vector<std::unique_ptr<HttpProbe>> viewers;
        // 64 open streams fill every place for viewers.
        for (int i = 0; i < 64; ++i) {
            viewers.push_back(openStream(s.port()));
            QCOMPARE(viewers.back()->readHead().status, 200);
        }
        QCOMPARE(s.live.server().viewers(), 64);
        // The 65th stream is turned away with 503, while the viewers already connected keep
        // theirs.
        QCOMPARE(HttpProbe::request(s.port(), "GET", "/events").status, 503);
        std::vector<std::unique_ptr<HttpProbe>> crowd;
        // 200 connections that send nothing, opened on top of the full set of viewers.
        for (int i = 0; i < 200; ++i)
            crowd.push_back(std::make_unique<HttpProbe>(s.port()));

        // The meter runs on; every viewer gets its ticks, even those that do
        // not read (their figures wait in their own threads).
        s.w.start();
        SimpleMeterWindow& m = *s.w.simpleMeter();
        QVERIFY(activateMeter(m));
        for (int second = 1; second <= 3; ++second) {
            s.f.clock.advanceSeconds(1);
            m.tick();
        }
        // Every ninth viewer is checked (0, 9, up to 63, eight in all). Each one still holds the
        // event for the third second, though none read while the ticks ran.
        for (int i = 0; i < 64; i += 9)
            QVERIFY(!eventWhere(*viewers[size_t(i)], timeIs("00:00:03")).isEmpty());
        m.stop();
        // Once the crowd leaves, the server answers again.
        crowd.clear();
        viewers.clear();
        QTRY_COMPARE_WITH_TIMEOUT(HttpProbe::request(s.port(), "GET", "/snapshot.json").status, 200,
                                  10000);
    }

    void idleConnectionsAreClosed()
    {
        // A bare server with four tiny texts, started alone so its options can be set without an
        // application.
        LiveServer server(LiveServer::Page{"<p>", "p{}", ";", "<svg/>"});
        LiveServer::Options options;
        // With a bound of one second, a connection that sends nothing is closed soon after. The 10
        // second wait leaves ample margin.
        options.idleSeconds = 1;
        const quint16 port = server.start(options);
        HttpProbe idle(port);
        QVERIFY(idle.connected());
        QVERIFY(idle.closedWithin(10000));
        HttpProbe halfway(port);
        // Half a head, never finished, must also be closed rather than held open.
        halfway.send("GET / HTTP/1.1\r\n"); // and nothing more
        QVERIFY(halfway.closedWithin(10000));
    }

    void stoppingClosesEveryConnectionAtOnce_data()
    {
        QTest::addColumn<bool>("byExit");
        QTest::newRow("sharing off") << false;
        QTest::newRow("exit") << true;
    }
    void stoppingClosesEveryConnectionAtOnce()
    {
        QFETCH(bool, byExit);
        Sharing s;
        std::vector<std::unique_ptr<HttpProbe>> viewers;
        // Each viewer reads its first event, so five streams are known to be fully open before the
        // stop.
        for (int i = 0; i < 5; ++i) {
            viewers.push_back(openStream(s.port()));
            QCOMPARE(viewers.back()->readHead().status, 200);
            QVERIFY(!viewers.back()->nextEvent().isEmpty());
        }
        auto page = std::make_unique<HttpProbe>(s.port()); // a request under way
        // The head is left unfinished, so this connection is still mid-request when sharing ends.
        page->send("GET /live.css HTTP/1.1\r\n");
        if (byExit)
            s.f.exit();
        else
            s.live.setSharing(false);
        // Both ways of stopping must leave sharing off before the connections are checked.
        QVERIFY(!s.live.sharing());
        for (auto& v : viewers)
            QVERIFY(v->closedWithin(2000));
        QVERIFY(page->closedWithin(2000));
        // After the stop the port either refuses the connection or closes it without an answer.
        QVERIFY(!HttpProbe(s.port()).connected() ||
                HttpProbe::request(s.port(), "GET", "/").status == 0);
    }

    void thePortIsRememberedAndReusedWhenFree()
    {
        Sharing s;
        const quint16 first = s.port();
        // The first port is stored in the settings as soon as sharing starts.
        QCOMPARE(s.f.app->settings().liveViewPort, int(first));
        s.live.setSharing(false);
        // Off and on again with the port free: the same port is taken back.
        s.live.setSharing(true);
        QCOMPARE(s.port(), first);
        // Taken by another program: another free port, remembered in its place.
        s.live.setSharing(false);
        QTcpServer other;
        // Another listener holds the remembered port on the loopback, so the next start must
        // choose another one.
        QVERIFY(other.listen(QHostAddress::LocalHost, first));
        s.live.setSharing(true);
        QVERIFY(s.live.sharing());
        QVERIFY(s.port() != first);
        // The new port replaces the old one in the settings.
        QCOMPARE(s.f.app->settings().liveViewPort, int(s.port()));
        QCOMPARE(HttpProbe::request(s.port(), "GET", "/").status, 200);
    }

    void theWindowSharesAndCopiesTheAddress()
    {
        AppFixture f;
        f.start();
        LiveViewWindow* window = f.app->showLiveView();
        // Before sharing there is no address, and nothing to copy.
        QVERIFY(window->addressEdit->text().isEmpty());
        QVERIFY(!window->copyButton->isEnabled());
        window->shareBox->click();
        QVERIFY(f.app->liveView().sharing());
        const quint16 port = f.app->liveView().server().port();
        // Locally the address has no token, only the loopback address and the port.
        QCOMPARE(window->addressEdit->text(), QStringLiteral("http://127.0.0.1:%1/").arg(port));
        QVERIFY(!window->qrLabel->pixmap().isNull());
        const QImage before = window->qrLabel->pixmap().toImage();
        // Index 2 of the layout box is the overlay. The address gains its query and the QR code is
        // redrawn.
        window->layoutBox->setCurrentIndex(2);
        QCOMPARE(window->addressEdit->text(),
                 QStringLiteral("http://127.0.0.1:%1/?layout=overlay").arg(port));
        QVERIFY(window->qrLabel->pixmap().toImage() != before);
        window->copyButton->click();
        // The copy button puts exactly the shown address, query included, on the clipboard.
        QCOMPARE(QApplication::clipboard()->text(), window->addressEdit->text());
        QCOMPARE(HttpProbe::request(port, "GET", "/?layout=overlay").status, 200);

        // Going onto the network puts the token before the query, and the setting is stored.
        window->networkBox->click();
        QVERIFY(f.app->settings().liveViewNetwork);
        QVERIFY(QRegularExpression(QStringLiteral("/[0-9a-f]{32}/\\?layout=overlay$"))
                    .match(window->addressEdit->text())
                    .hasMatch());
        window->shareBox->click();
        QVERIFY(!f.app->liveView().sharing());
        QVERIFY(window->addressEdit->text().isEmpty());
        // Once sharing ends, the address is cleared and the QR code is hidden.
        QVERIFY(!window->qrLabel->isVisible());
    }

    // Without the live plugin the window says what is missing when the user
    // shares, nothing is shared, and the meeting goes on; the plugin back,
    // sharing works.
    void withoutItsPluginNothingIsShared()
    {
        QTemporaryDir empty;
        // An empty folder as the only place to look for plugins, so the live part cannot be found.
        // The scope guard restores the default folders even when a check fails and returns early.
        Plugins::setFolders({empty.path()});
        auto restore = qScopeGuard([] { Plugins::setFolders({}); });
        AppFixture f;
        MainWindow& w = f.start();
        addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 3600, true});
        LiveViewWindow* window = f.app->showLiveView();
        window->shareBox->click();
        // Told in the window, as a port that cannot be had is.
        QCOMPARE(window->statusLabel->text(),
                 QStringLiteral(
                     "Sharing the meter is not available: the part of Corvalo that provides it "
                     "(libcorvalo_live.so) is missing or cannot be loaded. Installing Corvalo "
                     "again brings it back."));
        // The problem is shown only in the window's status text, never as an error prompt.
        QVERIFY(f.prompts.errors().isEmpty());
        QVERIFY(!f.app->liveView().sharing());
        QVERIFY(!window->shareBox->isChecked());
        QVERIFY(window->addressEdit->text().isEmpty());
        w.start();
        SimpleMeterWindow& m = *w.simpleMeter();
        QVERIFY(activateMeter(m));
        f.clock.advanceSeconds(5.2);
        m.tick();
        m.stop();
        // The meeting still counts without the plugin: 5.2 seconds give 5 elapsed seconds.
        QCOMPARE(w.meeting().elapsedSeconds(), 5);

        // With the default folders back, the next click loads the plugin without a restart.
        Plugins::setFolders({});
        window->shareBox->click();
        QVERIFY(f.app->liveView().sharing());
        const quint16 port = f.app->liveView().server().port();
        QCOMPARE(HttpProbe::request(port, "GET", "/").status, 200);
        QVERIFY(!window->statusLabel->text().contains(QLatin1String("not available")));
        QVERIFY(f.prompts.errors().isEmpty());
    }

    void theTextFileHoldsTheFigures()
    {
        Sharing s;
        addRow(s.w.meeting().attendees(), {QStringLiteral("Ann"), 3600, true});
        const QString file = s.f.path(QStringLiteral("obs/figures.txt"));
        QDir().mkpath(QFileInfo(file).path());
        // Queues the path that the next file-name prompt answers with, so clicking the box chooses
        // this file.
        s.f.prompts.fileNames << file;
        LiveViewWindow* window = s.f.app->showLiveView();
        window->textFileBox->click();
        QVERIFY(s.live.writesText());
        QCOMPARE(window->textFileEdit->text(), file);
        // Turning the file on writes it at once: the time, then the cost, one per line.
        QCOMPARE(s.f.readFile(QStringLiteral("obs/figures.txt")),
                 ("00:00:00\n" + s.w.meeting().costText() + "\n").toUtf8());
        s.w.start();
        SimpleMeterWindow& m = *s.w.simpleMeter();
        QVERIFY(activateMeter(m));
        s.f.clock.advanceSeconds(7);
        m.tick();
        // Called directly, so the test does not wait for the file to be written on its own.
        s.live.writeTextFile();
        QCOMPARE(s.f.readFile(QStringLiteral("obs/figures.txt")),
                 ("00:00:07\n" + meterPart<QLabel>(m, "costValue")->text() + "\n").toUtf8());
        // Nothing but the file itself is left in the folder.
        QCOMPARE(QDir(QFileInfo(file).path()).entryList(QDir::Files), QStringList{"figures.txt"});
        m.stop();

        // A file that cannot be written is told in the window; the run goes on.
        s.live.setTextFile(s.f.path(QStringLiteral("no such folder/figures.txt")));
        QVERIFY(window->statusLabel->text().contains(QStringLiteral("no such folder")));
    }

    void settingsKeepTheirFileUntilLiveViewIsUsed()
    {
        AppFixture f;
        f.start();
        // A session that never touches the live view must leave no LiveView keys in the settings
        // file.
        f.exit();
        const QByteArray settings = f.readFile(QStringLiteral("Corvalo.ini"));
        QVERIFY(!settings.contains("LiveView"));

        AppFixture g;
        g.start();
        // Merely sharing is enough to store the port.
        g.app->liveView().setSharing(true);
        const quint16 port = g.app->liveView().server().port();
        g.exit();
        QVERIFY(g.readFile(QStringLiteral("Corvalo.ini"))
                    .contains("LiveViewPort=" + QByteArray::number(port)));
    }

    // What goes out is what the page shows, as the meter shows it: texts,
    // never the amounts behind them (time and cost would give the hourly
    // rate of the people present).
    void nothingFinerThanTheMeterShows_data()
    {
        QTest::addColumn<int>("decimals"); // beyond 4: the meeting hides its costs
        QTest::newRow("costs shown") << 2;
        QTest::newRow("costs hidden") << 9;
    }
    void nothingFinerThanTheMeterShows()
    {
        QFETCH(int, decimals);
        Sharing s;
        addRow(s.w.meeting().attendees(), {QStringLiteral("Ann"), 123.45, true});
        // More than 4 decimals hides the costs, so the second row must send an empty cost text.
        s.w.meeting().setDecimals(decimals);
        auto viewer = openStream(s.port());
        QCOMPARE(viewer->readHead().status, 200);
        s.w.start();
        SimpleMeterWindow& m = *s.w.simpleMeter();
        QVERIFY(activateMeter(m));
        s.f.clock.advanceSeconds(7.4);
        m.tick();
        const QJsonObject e = eventWhere(*viewer, timeIs("00:00:07"));
        const QJsonObject snapshot =
            QJsonDocument::fromJson(HttpProbe::request(s.port(), "GET", "/snapshot.json").body)
                .object();
        // The stream and the snapshot must carry the same eight keys and no others, so no raw
        // seconds or amounts can slip in under a new name.
        for (const QJsonObject& o : {e, snapshot}) {
            QStringList keys = o.keys();
            keys.sort();
            QCOMPARE(keys, (QStringList{"cost", "item", "labels", "lang", "seq", "state",
                                        "stateText", "time"}));
            // With costs shown, the cost is the label's own text. With costs hidden, it is an
            // empty string, not a rounded figure.
            QCOMPARE(o.value("cost").toString(),
                     decimals == 2 ? meterPart<QLabel>(m, "costValue")->text() : QString());
            const QByteArray json = QJsonDocument(o).toJson(QJsonDocument::Compact);
            // 7.4 s of 123.45 an hour: 0.25385...
            for (const char* figure : {"123", "0.253", "0,253", "seconds", "Value"})
                QVERIFY2(!json.contains(figure), figure);
        }
        m.stop();
    }

    // Every answer, the refusals too, carries the page's safety headers,
    // and the head's bound of 8 KiB is where it says.
    void everyRefusalCarriesOurHeaders_data()
    {
        QTest::addColumn<QByteArray>("request"); // HOST: our Host line
        QTest::addColumn<int>("status");
        // HOST becomes the Host line. Rows add further headers, then end the head with a blank
        // line.
        const QByteArray get = "GET / HTTP/1.1\r\nHOST";
        // 17000 bytes in one header put the head far over its 8 KiB bound.
        QTest::newRow("head over 16 KiB") << get + "X-Big: " + QByteArray(17000, 'c') + "\r\n\r\n"
                                          << 431;
        QTest::newRow("request line over 8 KiB")
            << "GET /?" + QByteArray(9000, 'a') + " HTTP/1.1\r\nHOST\r\n"
            << 414;
        QTest::newRow("HTTP/0.9") << QByteArray("GET /\r\n\r\n") << 400;
        QTest::newRow("HTTP/2.0") << QByteArray("GET / HTTP/2.0\r\nHOST\r\n") << 505;
        QTest::newRow("HTTP/3.0") << QByteArray("GET / HTTP/3.0\r\nHOST\r\n") << 505;
        QTest::newRow("no version") << QByteArray("GET / HTTP\r\nHOST\r\n") << 400;
        QTest::newRow("header without colon") << get + "Nonsense\r\n\r\n" << 400;
        QTest::newRow("space before colon") << get + "X-A : b\r\n\r\n" << 400;
        QTest::newRow("folded header") << get + "X-A: b\r\n c\r\n\r\n" << 400;
        QTest::newRow("no Host") << QByteArray("GET / HTTP/1.1\r\n\r\n") << 400;
        // Two Host lines, because replace turns both HOST markers into the real line.
        QTest::newRow("two Hosts") << get + "HOST\r\n" << 400;
        QTest::newRow("method") << QByteArray("DELETE / HTTP/1.1\r\nHOST\r\n") << 405;
        // HEAD is an accepted method, so a missing path gets 404 rather than 405.
        QTest::newRow("HEAD of nothing") << QByteArray("HEAD /nothing HTTP/1.1\r\nHOST\r\n") << 404;

        // Many small headers and many parameters, under the bound: served.
        QByteArray headers = get;
        for (int i = 0; i < 300; ++i)
            headers += "X-" + QByteArray::number(i) + ": 1\r\n";
        // 300 headers of about 10 bytes each, some 3000 bytes, stay under the bound and are
        // served.
        QTest::newRow("300 small headers") << headers + "\r\n" << 200;
        QByteArray parameters = "GET /?";
        for (int i = 0; i < 300; ++i)
            parameters += "p" + QByteArray::number(i) + "=1&";
        QTest::newRow("300 parameters") << parameters + " HTTP/1.1\r\nHOST\r\n" << 200;
        // The whole head, blank line included, exactly at the bound and one over it.
        for (const int size : {LiveServer::MaxRequestBytes, LiveServer::MaxRequestBytes + 1}) {
            // The "PAD<size>" marker is turned into filler by the test, so the finished head is
            // exactly size bytes long.
            QByteArray exact = get + "X-Pad: ";
            // HOST is replaced by "Host: 127.0.0.1:PORT\r\n"; the port has 5 digits or fewer.
            QTest::newRow(size == LiveServer::MaxRequestBytes ? "head of 8 KiB" : "8 KiB and one")
                << exact + "PAD" + QByteArray::number(size) + "\r\n\r\n"
                << (size == LiveServer::MaxRequestBytes ? 200 : 431);
        }
    }
    void everyRefusalCarriesOurHeaders()
    {
        QFETCH(QByteArray, request);
        QFETCH(int, status);
        Sharing s;
        request.replace("HOST", HttpProbe::hostLine(s.port()));
        // The marker and its number are cut out, then enough 'p' bytes are inserted to make the
        // total exactly size. For example, a 60 byte request at a size of 8192 gets 8132 bytes of
        // filler.
        if (const qsizetype pad = request.indexOf("PAD"); pad >= 0) {
            const qsizetype end = request.indexOf("\r\n", pad);
            const int size = request.mid(pad + 3, end - pad - 3).toInt();
            request.remove(pad, end - pad);
            request.insert(pad, QByteArray(size - request.size(), 'p'));
            QCOMPARE(request.size(), size);
        }
        HttpProbe probe(s.port());
        probe.send(request);
        const HttpProbe::Reply r = probe.readHead();
        QCOMPARE(r.status, status);
        checkSafetyHeaders(r);
        // Every row, the 200 answers included, ends with Connection: close.
        QCOMPARE(r.headers.value("connection"), QByteArray("close"));
    }

    // Only a Host that names this server is answered: a page elsewhere
    // cannot read the meter by pointing its own name at this computer.
    void onlyOurNamesAreAnswered_data()
    {
        QTest::addColumn<QByteArray>("host"); // PORT: the server's port
        QTest::addColumn<int>("status");
        QTest::newRow("127.0.0.1") << QByteArray("127.0.0.1:PORT") << 200;
        QTest::newRow("localhost") << QByteArray("localhost:PORT") << 200;
        QTest::newRow("LocalHost") << QByteArray("LocalHost:PORT") << 200;
        QTest::newRow("[::1]") << QByteArray("[::1]:PORT") << 200;
        // Names accepted by the server are compared without regard to case, as the "LocalHost" row
        // shows.
        QTest::newRow("the network address") << QByteArray("192.0.2.7:PORT") << 200;
        QTest::newRow("a rebound name") << QByteArray("attacker.example:PORT") << 421;
        // Only whole names are accepted: a name that merely ends in one of ours is refused.
        QTest::newRow("a name ending in ours") << QByteArray("evil.localhost:PORT") << 421;
        // The Host must carry this server's port. A bare address or another port is refused.
        QTest::newRow("no port") << QByteArray("127.0.0.1") << 421;
        QTest::newRow("another port") << QByteArray("127.0.0.1:1") << 421;
        QTest::newRow("empty") << QByteArray("") << 421;
        QTest::newRow("another address") << QByteArray("192.0.2.8:PORT") << 421;
    }
    void onlyOurNamesAreAnswered()
    {
        QFETCH(QByteArray, host);
        QFETCH(int, status);
        LiveServer server(LiveServer::Page{"<p>", "p{}", ";", "<svg/>"});
        const quint16 port = server.start({});
        // The address given to setHosts is answered as the network address. Any other address is
        // refused.
        server.setHosts({QStringLiteral("192.0.2.7")});
        host.replace("PORT", QByteArray::number(port));
        for (const char* path : {"/", "/snapshot.json"}) {
            HttpProbe probe(port);
            probe.send(QByteArray("GET ") + path + " HTTP/1.1\r\nHost: " + host + "\r\n\r\n");
            const HttpProbe::Reply r = probe.readHead();
            QCOMPARE(r.status, status);
            checkSafetyHeaders(r);
            // A refused request must get none of the page's body.
            if (status != 200)
                QVERIFY(!probe.readToClose().contains("<p>"));
        }
    }

    // A head must be whole within seconds of its first byte, however
    // steadily it trickles in; a silent connection waits for the idle bound.
    void aTricklingHeadIsCutOff()
    {
        LiveServer server(LiveServer::Page{"<p>", "p{}", ";", "<svg/>"});
        LiveServer::Options options;
        // A one second bound for the whole head, counted from its first byte.
        options.headSeconds = 1;
        const quint16 port = server.start(options);
        HttpProbe trickle(port);
        HttpProbe silent(port);
        QVERIFY(trickle.send("GET / HTTP/1.1\r\n"));
        QDeadlineTimer deadline(10000);
        bool closed = false;
        while (!closed && !deadline.hasExpired()) {
            trickle.send("X"); // a byte at every turn: never idle
            closed = trickle.closedWithin(100);
        }
        QVERIFY(closed);
        // The silent connection, opened at the same time, is still open once the trickling one has
        // been cut.
        QVERIFY(!silent.closedWithin(0));
    }

    // 500 clients from one address trickle their heads; a new viewer from
    // another address gets the page and its figures within 2 s, and the
    // meter ticks on.
    void aTricklingCrowdLocksNoViewerOut()
    {
        // The test's own sockets and the server's share this process's limit.
        rlimit files{};
        // The 500 client sockets and as many on the server side need well over 1000 descriptors.
        // The soft limit is raised toward 4096 when the hard limit allows it.
        getrlimit(RLIMIT_NOFILE, &files);
        if (files.rlim_cur < 2048 && files.rlim_max > files.rlim_cur) {
            files.rlim_cur = std::min<rlim_t>(files.rlim_max, 4096);
            setrlimit(RLIMIT_NOFILE, &files);
        }
        Sharing s;
        addRow(s.w.meeting().attendees(), {QStringLiteral("Ann"), 3600, true});
        s.w.start();
        SimpleMeterWindow& m = *s.w.simpleMeter();
        QVERIFY(activateMeter(m));
        std::vector<std::unique_ptr<HttpProbe>> crowd;
        for (int i = 0; i < 500; ++i) {
            crowd.push_back(std::make_unique<HttpProbe>(s.port()));
            crowd.back()->send("GET / HTTP/1.1\r\n");
        }
        // One byte to each of the crowd keeps every connection busy without ever finishing a head.
        const auto trickle = [&] {
            for (auto& c : crowd)
                c->send("X");
        };
        trickle();
        // Connects from another loopback address, so any cap on connections from one address does
        // not apply to it.
        HttpProbe page(s.port(), "127.0.0.2");
        QVERIFY(page.connected());
        page.send("GET / HTTP/1.1\r\n" + HttpProbe::hostLine(s.port()) + "\r\n");
        // The page must come within 2 seconds, despite the crowd still holding its connections.
        const HttpProbe::Reply r = page.readHead(2000);
        QCOMPARE(r.status, 200);
        trickle();
        auto viewer = openStream(s.port(), "/events", "127.0.0.2");
        QCOMPARE(viewer->readHead(2000).status, 200);
        QVERIFY(!viewer->nextEvent(2000).isEmpty());
        for (const char* time : {"00:00:01", "00:00:02"}) {
            trickle();
            s.f.clock.advanceSeconds(1);
            m.tick();
            QJsonObject e;
            // Up to 5 events are read until the expected time shows. Intermediate events may come
            // first.
            for (int i = 0; i < 5 && e.value("time").toString() != time; ++i)
                e = viewer->nextEvent(2000);
            QCOMPARE(e.value("time").toString(), QString::fromLatin1(time));
        }
        m.stop();
    }

    // A viewer that leaves gives its place back at once, also while the
    // meter is stopped and nothing is sent.
    void aViewerThatLeavesIsLetGoAtOnce()
    {
        Sharing s;
        std::vector<std::unique_ptr<HttpProbe>> viewers;
        for (int i = 0; i < 64; ++i) {
            viewers.push_back(openStream(s.port()));
            QCOMPARE(viewers.back()->readHead().status, 200);
        }
        QCOMPARE(s.live.server().viewers(), 64);
        QCOMPARE(HttpProbe::request(s.port(), "GET", "/events").status, 503);
        // Destroying the last probe closes its connection while the meter is stopped and nothing
        // is being sent.
        viewers.pop_back();
        // Well within the keep-alive of 15 s that would find it otherwise.
        QTRY_COMPARE_WITH_TIMEOUT(s.live.server().viewers(), 63, 3000);
        auto reload = openStream(s.port());
        QCOMPARE(reload->readHead().status, 200);
        // The freed place is taken again at once, so the count is back at the full 64.
        QCOMPARE(s.live.server().viewers(), 64);
    }

    // The page's options, as the window writes them into the address; the
    // QR code follows the address.
    void theWindowWritesThePageOptions_data()
    {
        QTest::addColumn<int>("layout");
        // Each of the four flags matches one of the window's show boxes.
        QTest::addColumn<QList<bool>>("parts"); // time, cost, item, state
        QTest::addColumn<int>("corner");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("theme");
        QTest::addColumn<bool>("hideStopped");
        QTest::addColumn<QString>("query");
        const QList<bool> all{true, true, true, true};
        // Default options write no query at all, and the QR code stays as it was.
        QTest::newRow("defaults") << 0 << all << 0 << 100 << 0 << false << QString();
        QTest::newRow("time only") << 0 << QList<bool>{true, false, false, false} << 0 << 100 << 0
                                   << false << QStringLiteral("?show=time");
        QTest::newRow("overlay top right, larger")
            << 2 << QList<bool>{false, true, true, false} << 3 << 150 << 0 << false
            << QStringLiteral("?layout=overlay&show=cost,item&corner=top-right&scale=1.5");
        // The corner is written only with the overlay layout, so corner 2 is dropped here. The 75
        // % scale shows as 0.75.
        QTest::newRow("a corner without the overlay")
            << 1 << all << 2 << 75 << 2 << false
            << QStringLiteral("?layout=compact&scale=0.75&theme=dark");
        QTest::newRow("light, hidden while stopped")
            << 0 << all << 0 << 200 << 1 << true
            << QStringLiteral("?scale=2&theme=light&stopped=hide");
    }
    void theWindowWritesThePageOptions()
    {
        QFETCH(int, layout);
        QFETCH(QList<bool>, parts);
        QFETCH(int, corner);
        QFETCH(int, scale);
        QFETCH(int, theme);
        QFETCH(bool, hideStopped);
        QFETCH(QString, query);
        AppFixture f;
        f.start();
        LiveViewWindow* window = f.app->showLiveView();
        window->shareBox->click();
        const quint16 port = f.app->liveView().server().port();
        const QImage before = window->qrLabel->pixmap().toImage();
        window->layoutBox->setCurrentIndex(layout);
        const QList<QCheckBox*> boxes{window->showTimeBox, window->showCostBox, window->showItemBox,
                                      window->showStateBox};
        // A box is clicked only when its state differs from the wanted one, so the window's click
        // handlers rewrite the address.
        for (int i = 0; i < 4; ++i)
            if (boxes[i]->isChecked() != parts[i])
                boxes[i]->click();
        // The corner box can be changed only when the layout is the overlay.
        QCOMPARE(window->cornerBox->isEnabled(), layout == 2);
        window->cornerBox->setCurrentIndex(corner);
        // The scale is chosen by its position in the window's list of percentages.
        window->scaleBox->setCurrentIndex(int(LiveViewWindow::scalePercents().indexOf(scale)));
        window->themeBox->setCurrentIndex(theme);
        if (hideStopped)
            window->hideStoppedBox->click();
        const QString address = QStringLiteral("http://127.0.0.1:%1/").arg(port) + query;
        QCOMPARE(window->addressEdit->text(), address);
        // The QR code changes exactly when the options add a query.
        QCOMPARE(window->qrLabel->pixmap().toImage() != before, !query.isEmpty());
        // Both images are converted to one pixel format, so the comparison is of the pixels alone.
        QCOMPARE(window->qrLabel->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                 qrCodeImage(address, 4).convertToFormat(QImage::Format_RGB32));
        // The address without its scheme and host, that is, the path with its query, must itself
        // be served.
        QCOMPARE(
            HttpProbe::request(port, "GET",
                               QUrl(address).toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority))
                .status,
            200);
    }

    // The window: its new controls named for a screen reader, the whole
    // address in view, beside the main window, and back to its size once
    // the sharing ends.
    void theWindowStaysBesideAndShowsTheWholeAddress()
    {
        AppFixture f;
        MainWindow& w = f.start();
        const QRect screen = w.screen()->availableGeometry();
        // Room on the right of the main window for the Live View.
        w.move(screen.topLeft() + QPoint(10, 10));
        LiveViewWindow* window = f.app->showLiveView();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QSize unshared = window->size();
        // The windows must not overlap, unless the screen is too narrow to hold both side by side.
        const auto besideMain = [&] {
            return !window->frameGeometry().intersects(w.frameGeometry()) ||
                   screen.width() < w.frameGeometry().width() + window->frameGeometry().width();
        };
        QVERIFY(besideMain());

        for (QCheckBox* box : {window->showTimeBox, window->showCostBox, window->showItemBox,
                               window->showStateBox, window->hideStoppedBox,
                               window->speakingSharesBox}) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
            QCOMPARE(a->role(), QAccessible::CheckBox);
            QVERIFY(!a->text(QAccessible::Name).isEmpty());
        }
        for (QComboBox* box : {window->cornerBox, window->scaleBox, window->themeBox}) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
            QList<QString> captions;
            // A combo box is named through the label that captions it, so its first label relation
            // must carry text.
            for (const auto& r : a->relations(QAccessible::Label))
                captions << r.first->text(QAccessible::Name);
            QVERIFY(!captions.isEmpty());
            QVERIFY(!captions.first().isEmpty());
        }

        f.app->liveView().setNetwork(true);
        window->shareBox->click();
        window->layoutBox->setCurrentIndex(2);
        const QString address = window->addressEdit->text();
        QVERIFY(address.contains(QRegularExpression(QStringLiteral("/[0-9a-f]{32}/"))));
        // The address box is wide enough to show the whole network address, token and query
        // included.
        QVERIFY(window->addressEdit->width() >
                window->addressEdit->fontMetrics().horizontalAdvance(address));
        // Sharing shows the QR code, which makes the window taller. It must still sit beside the
        // main window.
        QVERIFY(window->size().height() > unshared.height()); // the QR code
        QVERIFY(besideMain());

        window->shareBox->click();
        // Once sharing ends, the window returns exactly to its size before sharing.
        QCOMPARE(window->size(), unshared);
    }

    // Beside the main window where the screen has room (right, else left),
    // else against the edge of the screen with more room; always wholly on
    // the screen.
    void theWindowGoesBesideTheMainWindow_data()
    {
        QTest::addColumn<QRect>("main"); // in parts of 100 of the screen's free area
        QTest::addColumn<QString>("side");
        QTest::newRow("room on the right") << QRect(0, 0, 40, 60) << "right";
        QTest::newRow("room on the left") << QRect(60, 10, 40, 60) << "left";
        QTest::newRow("no room, more on the right") << QRect(20, 0, 50, 60) << "right edge";
        QTest::newRow("no room, more on the left") << QRect(25, 0, 60, 60) << "left edge";
    }
    void theWindowGoesBesideTheMainWindow()
    {
        QFETCH(QRect, main);
        QFETCH(QString, side);
        QWidget window;
        QScreen* screen = QGuiApplication::primaryScreen();
        const QRect avail = screen->availableGeometry();
        // Turns a value in hundredths into screen units. For example, 60 hundredths of a width of
        // 1920 is 1152.
        const auto part = [&](int x, int of) { return x * of / 100; };
        const QRect beside(avail.left() + part(main.x(), avail.width()),
                           avail.top() + part(main.y(), avail.height()),
                           part(main.width(), avail.width()), part(main.height(), avail.height()));
        // The placed window is 30 % of the screen wide. A main window covering 0 to 40 leaves 60 %
        // on its right, so that row expects "right".
        window.resize(avail.width() * 3 / 10, avail.height() / 3);
        placeBeside(window, beside);
        const QRect placed(window.pos(), window.size());
        // Every row, whatever side it chooses, must keep the window wholly inside the free area of
        // the screen.
        QVERIFY(avail.contains(placed));
        if (side == QLatin1String("right")) {
            QVERIFY(placed.left() > beside.right());
            QCOMPARE(placed.top(), beside.top());
        } else if (side == QLatin1String("left")) {
            QVERIFY(placed.right() < beside.left());
        } else if (side == QLatin1String("right edge")) {
            // Against the right edge, allowed to fall up to 10 units short.
            QVERIFY(placed.right() >= avail.right() - 10);
        } else {
            QCOMPARE(placed.left(), avail.left());
        }
    }
};

// Creates the application and runs every private slot above as a test, each data row as its own
// case.
QTEST_MAIN(LiveTest)
#include "tst_live.moc"
