#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class QProcess;
class QTemporaryDir;

// Debian's Chromium without a window, for the tests that read a page the way
// a viewer's browser shows it. It runs with its own profile, home and
// settings folders in a temporary folder, and is driven over the DevTools
// protocol on a pipe (--remote-debugging-pipe), not through --dump-dom: a
// page that holds an event stream open never lets --dump-dom or
// --screenshot with --virtual-time-budget finish, since virtual time waits
// for the stream to end.
//
// Every wait is for a real event (the browser's answer, or a condition the
// page itself checks) and bounded by a timeout; nothing sleeps.
//
//   HeadlessBrowser browser;
//   if (HeadlessBrowser::executable().isEmpty()) QSKIP("no Chromium");
//   QVERIFY2(browser.open(url), qPrintable(browser.lastError()));
//   QVERIFY(browser.waitUntil("document.documentElement.dataset.seq >= 3"));
//   QCOMPARE(browser.text("#time"), "00:00:03");
class HeadlessBrowser
{
public:
    HeadlessBrowser();
    ~HeadlessBrowser();
    HeadlessBrowser(const HeadlessBrowser&) = delete;
    HeadlessBrowser& operator=(const HeadlessBrowser&) = delete;

    // Chromium's program ($CORVALO_CHROMIUM, else /usr/bin/chromium), or
    // empty when there is none: tests skip then.
    static QString executable();

    // Opens the page in a viewport of the given size (CSS pixels) and waits
    // for its load event. Starts the browser on first use.
    bool open(const QUrl& url, QSize window = QSize(1280, 720));
    // Waits until a JavaScript expression is true in the page (the page
    // itself checks it every 20 ms, up to the timeout).
    bool waitUntil(const QString& condition, int timeoutMs = 60000);
    // The value of a JavaScript expression (a promise is awaited); an
    // undefined value, a thrown exception or a timeout give an undefined
    // QJsonValue and say why in lastError().
    QJsonValue evaluate(const QString& expression, int timeoutMs = 60000);
    // The text the first element matching a CSS selector shows (its
    // textContent), or a null string when none matches.
    QString text(const QString& selector);
    // The page's document as HTML.
    QString dom();

    // How the page is shown: the viewport, the preferred colour scheme, and
    // a transparent page background (what a video mixer's browser source
    // shows) instead of white. They hold for the pages opened after them.
    bool resize(QSize window);
    bool setDarkScheme(bool dark);
    bool setTransparentBackground(bool transparent);
    // Writes a PNG of the viewport.
    bool capture(const QString& png);

    // One page, one question: opens url, waits until readyWhen holds (or for
    // the load event when empty), and gives the document / writes the PNG.
    QString dumpDom(const QUrl& url, const QString& readyWhen = QString(), int timeoutMs = 60000);
    bool screenshot(const QUrl& url, const QString& png, QSize window,
                    const QString& readyWhen = QString(), bool transparent = false);

    // What the page reported as errors since it was opened: exceptions,
    // console errors, refused resources and policy violations.
    QStringList pageErrors() const { return errors; }
    QString lastError() const { return error; }

    // Ends the browser (also done on destruction).
    void close();

private:
    bool start();
    int send(const QString& method, const QJsonObject& params = QJsonObject());
    // The answer to a command, or the next event of the given method;
    // an empty object when the time ran out or the browser ended.
    QJsonObject answer(int id, int timeoutMs);
    QJsonObject event(const QString& method, int timeoutMs);
    // Takes the first message of the list whose key has the value, reading
    // the browser's messages until it comes.
    QJsonObject next(QList<QJsonObject>& from, const QString& key, const QJsonValue& value,
                     const QString& what, int timeoutMs);
    QJsonObject call(const QString& method, const QJsonObject& params = QJsonObject(),
                     int timeoutMs = 60000);
    bool readMessages(int timeoutMs);
    void take(const QJsonObject& message);
    bool fail(const QString& why);

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<QProcess> process;
    int pipe = -1; // our end of the DevTools pipe
    int nextId = 0;
    QByteArray pending;
    QList<QJsonObject> events;
    QList<QJsonObject> answers;
    QString session;
    QStringList errors;
    QString error;
};
