/*
 * Drives a headless Chromium for tests through its DevTools protocol over a socket pair that the
 * child sees as descriptors 3 and 4. start launches the browser in a throwaway home and attaches
 * to its first page. send writes NUL-ended JSON commands. readMessages splits the replies, and
 * take sorts them into answers, Page events and page errors. next waits for a matching message.
 * call pairs a send with its answer and is the base of open, evaluate, waitUntil and capture.
 * Failures go through fail into the shared `error` string, which call clears first, so most
 * methods report success as "error is still empty".
 */
#include "kit/HeadlessBrowser.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

// The browser reads the protocol's commands from descriptor 3 and writes its
// answers to descriptor 4, each message ended by a NUL byte.
constexpr int BrowserReads = 3;
// One socket serves both descriptors, since a stream socket carries data both ways.
constexpr int BrowserWrites = 4;

// For example a"b becomes the JSON array ["a\"b"]; cutting its first and last byte leaves "a\"b",
// quotes included, ready to drop into a script.
QString quoted(const QString& text)
{
    // A JSON string is a JavaScript string literal.
    const QByteArray json = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

// The exception's own description, such as a message with its stack, is preferred; the entry's
// short text is used only when there is none.
QString describe(const QJsonObject& details)
{
    const QJsonObject exception = details.value(QStringLiteral("exception")).toObject();
    const QString description = exception.value(QStringLiteral("description")).toString();
    return description.isEmpty() ? details.value(QStringLiteral("text")).toString() : description;
}

} // namespace

HeadlessBrowser::HeadlessBrowser() = default;

HeadlessBrowser::~HeadlessBrowser()
{
    close();
}

// An empty result, when the file is missing or cannot be run, is what start reports as "not
// installed".
QString HeadlessBrowser::executable()
{
    const QString chosen = qEnvironmentVariable("CORVALO_CHROMIUM");
    const QString program = chosen.isEmpty() ? QStringLiteral("/usr/bin/chromium") : chosen;
    const QFileInfo info(program);
    return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
}

// Always returns false, so callers can end with return fail(...). The log is read only after the
// process has ended, when it is complete, and only its last 2000 bytes are kept.
bool HeadlessBrowser::fail(const QString& why)
{
    error = why;
    if (dir) {
        // The browser's own last words, when it has ended.
        QFile log(dir->filePath(QStringLiteral("chromium.log")));
        if (process && process->state() == QProcess::NotRunning && log.open(QIODevice::ReadOnly))
            error +=
                QStringLiteral("\nChromium said:\n") + QString::fromUtf8(log.readAll().right(2000));
    }
    return false;
}

bool HeadlessBrowser::start()
{
    // A running browser is reused; otherwise close clears the pipe, buffers and session left by a
    // browser that ended.
    if (process && process->state() == QProcess::Running)
        return true;
    close();
    const QString program = executable();
    if (program.isEmpty())
        return fail(QStringLiteral("Chromium is not installed"));
    dir = std::make_unique<QTemporaryDir>();
    if (!dir->isValid())
        return fail(QStringLiteral("no temporary folder: ") + dir->errorString());

    int ends[2];
    // Close-on-exec keeps both ends out of any other child. Our end is made non-blocking so that
    // send and read never hang, and poll does the waiting instead.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return fail(QStringLiteral("no pipe for the browser: ") + qt_error_string(errno));
    pipe = ends[0];
    const int theirs = ends[1];
    ::fcntl(pipe, F_SETFL, ::fcntl(pipe, F_GETFL) | O_NONBLOCK);

    // No user's profile, settings or cache is read or touched.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString home = dir->filePath(QStringLiteral("home"));
    for (const char* sub : {"home", "home/.config", "home/.cache", "home/.local/share", "run"})
        QDir().mkpath(dir->filePath(QString::fromLatin1(sub)));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir->filePath(QStringLiteral("run")));

    process = std::make_unique<QProcess>();
    process->setProgram(program);
    process->setArguments({
        QStringLiteral("--headless=new"),
        QStringLiteral("--no-sandbox"), // it runs as root on the build machines
        QStringLiteral("--disable-gpu"),
        QStringLiteral("--no-first-run"),
        QStringLiteral("--no-default-browser-check"),
        QStringLiteral("--disable-background-networking"),
        QStringLiteral("--disable-component-update"),
        QStringLiteral("--disable-sync"),
        QStringLiteral("--disable-extensions"),
        QStringLiteral("--disable-dev-shm-usage"),
        QStringLiteral("--mute-audio"),
        QStringLiteral("--hide-scrollbars"),
        QStringLiteral("--user-data-dir=") + dir->filePath(QStringLiteral("profile")),
        QStringLiteral("--remote-debugging-pipe"),
        QStringLiteral("about:blank"),
    });
    process->setProcessEnvironment(env);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(dir->filePath(QStringLiteral("chromium.log")));
    process->setStandardErrorFile(dir->filePath(QStringLiteral("chromium.log")), QIODevice::Append);
    // Runs in the child between fork and exec. dup2 clears close-on-exec on 3 and 4, so those
    // survive exec, while the temporary copy at 5 or above closes itself.
    process->setChildProcessModifier([theirs] {
        // Moved above 4 first, so that neither end lands on the other.
        const int end = ::fcntl(theirs, F_DUPFD_CLOEXEC, BrowserWrites + 1);
        ::dup2(end, BrowserReads);
        ::dup2(end, BrowserWrites);
    });
    process->start();
    const bool started = process->waitForStarted(30000);
    ::close(theirs);
    if (!started)
        return fail(QStringLiteral("Chromium did not start: ") + process->errorString());

    // The page the browser opened with; its commands go to its session.
    const QJsonObject targets = call(QStringLiteral("Target.getTargets"));
    QString page;
    for (const QJsonValue target : targets.value(QStringLiteral("targetInfos")).toArray()) {
        if (target[QStringLiteral("type")].toString() == QLatin1String("page")) {
            page = target[QStringLiteral("targetId")].toString();
            break;
        }
    }
    if (page.isEmpty())
        return fail(error.isEmpty() ? QStringLiteral("Chromium opened no page") : error);
    // flatten makes the page's messages travel on the same pipe, told apart by sessionId, which
    // send adds to every non-browser-wide command.
    const QJsonObject attached =
        call(QStringLiteral("Target.attachToTarget"),
             {{QStringLiteral("targetId"), page}, {QStringLiteral("flatten"), true}});
    session = attached.value(QStringLiteral("sessionId")).toString();
    if (session.isEmpty())
        return false;
    for (const char* domain : {"Page.enable", "Runtime.enable", "Log.enable"}) {
        // Enable commands answer with an empty result, so only a set error tells failure from
        // success.
        if (call(QString::fromLatin1(domain)).isEmpty() && !error.isEmpty())
            return false;
    }
    return true;
}

void HeadlessBrowser::close()
{
    if (process && process->state() != QProcess::NotRunning) {
        // The session is cleared before Browser.close, so the command goes to the browser and not
        // to the page. An ended or hung browser is killed after 10 s.
        session.clear();
        send(QStringLiteral("Browser.close"));
        if (!process->waitForFinished(10000)) {
            process->kill();
            process->waitForFinished(10000);
        }
    }
    process.reset();
    if (pipe >= 0)
        ::close(pipe);
    pipe = -1;
    // Leftover bytes and messages of the old browser are dropped, so a restarted one cannot answer
    // with them. nextId is not reset.
    pending.clear();
    events.clear();
    answers.clear();
    session.clear();
}

int HeadlessBrowser::send(const QString& method, const QJsonObject& params)
{
    QJsonObject message{{QStringLiteral("id"), ++nextId},
                        {QStringLiteral("method"), method},
                        {QStringLiteral("params"), params}};
    // Target and Browser commands address the whole browser and go out without the session.
    const bool browserWide =
        method.startsWith(QLatin1String("Target.")) || method.startsWith(QLatin1String("Browser."));
    if (!session.isEmpty() && !browserWide)
        message.insert(QStringLiteral("sessionId"), session);
    const QByteArray bytes = QJsonDocument(message).toJson(QJsonDocument::Compact) + '\0';
    qsizetype done = 0;
    // A partial send carries on from `done`. When the socket is full, it waits up to 10 s to be
    // writable and tries again, and an EINTR is simply repeated.
    while (pipe >= 0 && done < bytes.size()) {
        // MSG_NOSIGNAL: a browser that has ended is an error, not a SIGPIPE.
        const ssize_t n =
            ::send(pipe, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
        if (n > 0) {
            done += n;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd writable{pipe, POLLOUT, 0};
            ::poll(&writable, 1, 10000);
        } else if (n < 0 && errno != EINTR) {
            fail(QStringLiteral("Chromium does not listen: ") + qt_error_string(errno));
            return -1;
        }
    }
    return nextId;
}

bool HeadlessBrowser::readMessages(int timeoutMs)
{
    if (pipe < 0)
        return false;
    pollfd readable{pipe, POLLIN, 0};
    // A zero-time poll first, so data already waiting is read without running an event loop.
    if (::poll(&readable, 1, 0) <= 0) {
        if (QCoreApplication::instance()) {
            // Waits in an event loop, so that whatever the test runs beside
            // the browser (a server on this thread) goes on meanwhile.
            QEventLoop loop;
            QSocketNotifier notifier(qintptr(pipe), QSocketNotifier::Read);
            QTimer timer;
            timer.setSingleShot(true);
            QObject::connect(&notifier, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
            QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
            timer.start(timeoutMs);
            loop.exec();
        } else {
            ::poll(&readable, 1, timeoutMs);
        }
    }
    char buffer[65536];
    bool any = false;
    // Drains everything available: the non-blocking read ends the loop with EAGAIN once empty, and
    // 0 means the browser closed its end.
    for (;;) {
        const ssize_t n = ::read(pipe, buffer, sizeof buffer);
        if (n > 0) {
            pending.append(buffer, n);
            any = true;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            if (n == 0) {
                // The browser has ended.
                ::close(pipe);
                pipe = -1;
            }
            break;
        }
    }
    qsizetype end;
    // Every complete NUL-ended message is parsed and removed; a trailing partial one stays in
    // pending for the next read, and text that is not a JSON object is dropped.
    while ((end = pending.indexOf('\0')) >= 0) {
        const QJsonDocument message = QJsonDocument::fromJson(pending.left(end));
        pending.remove(0, end + 1);
        if (message.isObject())
            take(message.object());
    }
    return any;
}

void HeadlessBrowser::take(const QJsonObject& message)
{
    // Anything with an id answers a command. Of the messages without an id, only errors and Page
    // events are kept, and the rest are discarded.
    if (message.contains(QStringLiteral("id"))) {
        answers.append(message);
        return;
    }
    const QString method = message.value(QStringLiteral("method")).toString();
    const QJsonObject params = message.value(QStringLiteral("params")).toObject();
    if (method == QLatin1String("Runtime.exceptionThrown")) {
        errors << describe(params.value(QStringLiteral("exceptionDetails")).toObject());
    } else if (method == QLatin1String("Runtime.consoleAPICalled") &&
               params.value(QStringLiteral("type")).toString() == QLatin1String("error")) {
        QStringList parts;
        for (const QJsonValue arg : params.value(QStringLiteral("args")).toArray())
            parts << (arg[QStringLiteral("value")].isUndefined()
                          ? arg[QStringLiteral("description")].toString()
                          : arg[QStringLiteral("value")].toVariant().toString());
        errors << parts.join(QLatin1Char(' '));
    } else if (method == QLatin1String("Log.entryAdded")) {
        const QJsonObject entry = params.value(QStringLiteral("entry")).toObject();
        if (entry.value(QStringLiteral("level")).toString() == QLatin1String("error"))
            errors << entry.value(QStringLiteral("text")).toString();
    } else if (method.startsWith(QLatin1String("Page."))) {
        events.append(message);
    }
}

// Looks in the list first, since an earlier read may have stored this message while another was
// awaited. The found message is taken out, so it matches only once. The read waits at least 1 ms,
// so a deadline just reached still gets one read before the next check fails.
QJsonObject HeadlessBrowser::next(QList<QJsonObject>& from, const QString& key,
                                  const QJsonValue& value, const QString& what, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        for (qsizetype i = 0; i < from.size(); ++i) {
            if (from[i].value(key) == value)
                return from.takeAt(i);
        }
        if (pipe < 0) {
            fail(QStringLiteral("Chromium has ended"));
            return {};
        }
        if (deadline.hasExpired()) {
            fail(what + QStringLiteral(" did not come in time"));
            return {};
        }
        readMessages(int(qMax<qint64>(1, deadline.remainingTime())));
    }
}

QJsonObject HeadlessBrowser::answer(int id, int timeoutMs)
{
    return next(answers, QStringLiteral("id"), id, QStringLiteral("Chromium's answer"), timeoutMs);
}

QJsonObject HeadlessBrowser::event(const QString& method, int timeoutMs)
{
    return next(events, QStringLiteral("method"), method, method, timeoutMs);
}

QJsonObject HeadlessBrowser::call(const QString& method, const QJsonObject& params, int timeoutMs)
{
    // Cleared first, so after the call `error` speaks only of this command.
    error.clear();
    const int id = send(method, params);
    if (id < 0)
        return {};
    const QJsonObject reply = answer(id, timeoutMs);
    // A protocol error becomes the method's name and message in `error`, and the result is empty.
    if (reply.contains(QStringLiteral("error"))) {
        fail(method + QStringLiteral(": ") +
             reply.value(QStringLiteral("error"))[QStringLiteral("message")].toString());
        return {};
    }
    return reply.value(QStringLiteral("result")).toObject();
}

bool HeadlessBrowser::resize(QSize window)
{
    if (!start())
        return false;
    // A scale factor of 1 makes a screenshot's pixels match the window size given.
    call(QStringLiteral("Emulation.setDeviceMetricsOverride"),
         {{QStringLiteral("width"), window.width()},
          {QStringLiteral("height"), window.height()},
          {QStringLiteral("deviceScaleFactor"), 1},
          {QStringLiteral("mobile"), false}});
    return error.isEmpty();
}

bool HeadlessBrowser::setDarkScheme(bool dark)
{
    if (!start())
        return false;
    const QJsonObject feature{
        {QStringLiteral("name"), QStringLiteral("prefers-color-scheme")},
        {QStringLiteral("value"), dark ? QStringLiteral("dark") : QStringLiteral("light")}};
    call(QStringLiteral("Emulation.setEmulatedMedia"),
         {{QStringLiteral("features"), QJsonArray{feature}}});
    return error.isEmpty();
}

bool HeadlessBrowser::setTransparentBackground(bool transparent)
{
    if (!start())
        return false;
    QJsonObject params;
    // With transparent false the params carry no colour, which the protocol takes as clearing any
    // earlier override.
    if (transparent)
        params.insert(QStringLiteral("color"), QJsonObject{{QStringLiteral("r"), 0},
                                                           {QStringLiteral("g"), 0},
                                                           {QStringLiteral("b"), 0},
                                                           {QStringLiteral("a"), 0}});
    call(QStringLiteral("Emulation.setDefaultBackgroundColorOverride"), params);
    return error.isEmpty();
}

bool HeadlessBrowser::open(const QUrl& url, QSize window)
{
    if (!start())
        return false;
    // Old events and errors are dropped, so an earlier page's load event cannot end the wait below
    // and its errors are not counted for this page.
    events.clear();
    errors.clear();
    if (!resize(window))
        return false;
    const QJsonObject navigated =
        call(QStringLiteral("Page.navigate"), {{QStringLiteral("url"), url.toString()}});
    if (!error.isEmpty())
        return false;
    // A navigation the browser refused, such as one to an unreachable host, comes back as
    // errorText in a successful answer, not as a protocol error.
    const QString refused = navigated.value(QStringLiteral("errorText")).toString();
    if (!refused.isEmpty())
        return fail(url.toString() + QStringLiteral(": ") + refused);
    return !event(QStringLiteral("Page.loadEventFired"), 60000).isEmpty();
}

QJsonValue HeadlessBrowser::evaluate(const QString& expression, int timeoutMs)
{
    // returnByValue returns the result as JSON, not a remote handle, and awaitPromise holds the
    // answer until a returned promise settles, which waitUntil relies on.
    const QJsonObject result = call(QStringLiteral("Runtime.evaluate"),
                                    {{QStringLiteral("expression"), expression},
                                     {QStringLiteral("returnByValue"), true},
                                     {QStringLiteral("awaitPromise"), true}},
                                    timeoutMs);
    if (result.contains(QStringLiteral("exceptionDetails"))) {
        fail(describe(result.value(QStringLiteral("exceptionDetails")).toObject()));
        return QJsonValue(QJsonValue::Undefined);
    }
    return result.value(QStringLiteral("result"))[QStringLiteral("value")];
}

// For timeoutMs 10000 the page checks every 20 ms and resolves false after 9000 ms, leaving a
// second for that answer to arrive before evaluate's own deadline. A condition that throws counts
// as not yet true.
bool HeadlessBrowser::waitUntil(const QString& condition, int timeoutMs)
{
    // The page gives up a little before the test does, so its answer arrives.
    const QString check = QStringLiteral("new Promise(function (resolve) {"
                                         "  var end = Date.now() + %1;"
                                         "  function check() {"
                                         "    var ok = false;"
                                         "    try { ok = !!(%2); } catch (e) {}"
                                         "    if (ok || Date.now() > end) { resolve(ok); return; }"
                                         "    setTimeout(check, 20);"
                                         "  }"
                                         "  check();"
                                         "})")
                              .arg(qMax(0, timeoutMs - 1000))
                              .arg(condition);
    const QJsonValue reached = evaluate(check, timeoutMs);
    if (reached.toBool())
        return true;
    // A false from the page with no error set means the condition never held, which is recorded
    // here.
    if (error.isEmpty())
        fail(QStringLiteral("not reached: ") + condition);
    return false;
}

QString HeadlessBrowser::text(const QString& selector)
{
    const QJsonValue value =
        evaluate(QStringLiteral("(function () { var e = document.querySelector(%1);"
                                " return e ? e.textContent : null; })()")
                     .arg(quoted(selector)));
    // A missing element gives null in the page, and so an empty string here.
    return value.isString() ? value.toString() : QString();
}

QString HeadlessBrowser::dom()
{
    return evaluate(QStringLiteral("document.documentElement.outerHTML")).toString();
}

bool HeadlessBrowser::capture(const QString& png)
{
    const QJsonObject shot =
        call(QStringLiteral("Page.captureScreenshot"), {{QStringLiteral("format"), "png"}});
    const QByteArray bytes =
        QByteArray::fromBase64(shot.value(QStringLiteral("data")).toString().toLatin1());
    // An empty picture with an error set keeps the call's own reason; only a silent failure gets
    // the general message.
    if (bytes.isEmpty())
        return error.isEmpty() ? fail(QStringLiteral("Chromium gave no picture")) : false;
    QFile file(png);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return fail(png + QStringLiteral(": ") + file.errorString());
    return true;
}

// An empty string on any failure, with the reason in `error`; readyWhen is checked only when
// given.
QString HeadlessBrowser::dumpDom(const QUrl& url, const QString& readyWhen, int timeoutMs)
{
    if (!open(url))
        return QString();
    if (!readyWhen.isEmpty() && !waitUntil(readyWhen, timeoutMs))
        return QString();
    return dom();
}

bool HeadlessBrowser::screenshot(const QUrl& url, const QString& png, QSize window,
                                 const QString& readyWhen, bool transparent)
{
    // The background is set before navigating, so the page is drawn over it from the start.
    if (!setTransparentBackground(transparent) || !open(url, window))
        return false;
    if (!readyWhen.isEmpty() && !waitUntil(readyWhen))
        return false;
    return capture(png);
}
