/*
 * Serves the meter's live figures over HTTP/1.1 from a thread of its own: a page with its script,
 * style and icon, a JSON snapshot, and a server-sent event stream. The owning thread calls start,
 * then publish and setHosts, which leave the newest snapshot and host names under the mutex and
 * write to an eventfd; the loop thread picks them up in takeNews. Loop polls the listener, the
 * eventfd and every connection, moving each from Head to Answering and Lingering, or to Stream,
 * each with a deadline. stop sets the stopping flag, wakes the thread and joins it, and open
 * streams are sent an "ended" event before all connections close.
 */
#include "live/LiveServer.h"

#include "platform/Error.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <list>
#include <string>
#include <string_view>
#include <vector>

// One published set of figures, numbered by publish and shared by pointer between the publishing
// thread and the loop; its event text is built once and reused for every viewer.
struct LiveServer::Snapshot {
    quint64 sequence = 0;
    LiveFigures figures;
    LiveLabels labels;

    // The event that carries it on a stream.
    const QByteArray& event() const
    {
        // Built on first use, so many streams share one serialization; for sequence 7 it reads
        // "id: 7\ndata: {...}\n\n", where the blank line ends the event.
        if (m_event.isEmpty())
            m_event = "id: " + QByteArray::number(sequence) +
                      "\ndata: " + liveSnapshotJson(sequence, figures, labels) + "\n\n";
        return m_event;
    }
    QByteArray json() const { return liveSnapshotJson(sequence, figures, labels); }

private:
    mutable QByteArray m_event; // only the server's thread reads it
};

namespace
{

using Clock = std::chrono::steady_clock;

// Sent with every answer: scripts, styles, connections and images only from this server, and no
// base address or form target at all.
const char* const kPolicy = "default-src 'none'; script-src 'self'; "
                            "style-src 'self' 'unsafe-inline'; connect-src 'self'; "
                            "img-src 'self'; base-uri 'none'; form-action 'none'";

// How long a connection that has had its answer may still send what it had
// started (a body we did not want) before it is closed, and how much of it
// is read and thrown away. Closing with unread bytes would reset the
// connection and lose the answer on its way.
constexpr auto kLinger = std::chrono::seconds(2);
// Past 4 MiB of drained bytes drain returns false and the connection closes at once.
constexpr qsizetype kLingerBytes = 4 * 1024 * 1024;

// A reply before headOf turns it into bytes; the defaults make a 200 plain-text answer.
struct Answer {
    int status = 200;
    const char* reason = "OK";
    const char* type = "text/plain; charset=utf-8";
    QByteArray body;
    QByteArray extra; // more header lines, each ending in CR LF
};

// A negative length leaves out Content-Length, for event streams and 204; Connection: close on
// every answer means one request per connection.
QByteArray headOf(const Answer& a, qsizetype length)
{
    // Status 404 with reason "Not Found" gives "HTTP/1.1 404 Not Found\r\n".
    QByteArray h = "HTTP/1.1 " + QByteArray::number(a.status) + ' ' + a.reason + "\r\n";
    h += "Content-Type: " + QByteArray(a.type) + "\r\n";
    h += "Content-Security-Policy: " + QByteArray(kPolicy) + "\r\n";
    h += "X-Content-Type-Options: nosniff\r\n"
         "Cache-Control: no-store\r\n"
         "Referrer-Policy: no-referrer\r\n";
    if (length >= 0)
        h += "Content-Length: " + QByteArray::number(length) + "\r\n";
    h += a.extra;
    h += "Connection: close\r\n\r\n";
    return h;
}

Answer error(int status, const char* reason, const char* text)
{
    Answer a;
    a.status = status;
    a.reason = reason;
    a.body = text;
    return a;
}

// Compares in a time that does not depend on where the texts differ.
bool sameSecret(std::string_view given, std::string_view secret)
{
    // A length mismatch starts as a difference, and the loop always runs over the secret's length,
    // padding the given text with zeros: for given "ab" and secret "abc", difference starts at 1
    // and index 2 compares 0 with 'c'.
    unsigned char difference = given.size() == secret.size() ? 0 : 1;
    for (size_t i = 0; i < secret.size(); ++i)
        difference |= static_cast<unsigned char>((i < given.size() ? given[i] : 0) ^ secret[i]);
    return difference == 0;
}

bool isTokenChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::strchr("!#$%&'*+-.^_`|~", c) != nullptr;
}

bool isToken(const QByteArray& s)
{
    // A zero byte is refused before isTokenChar, because strchr also finds the string's
    // terminating zero and would count it as a token character.
    return !s.isEmpty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c && isTokenChar(c); });
}

} // namespace

// All of this state belongs to the server thread; only takeNews touches the server's shared
// members, under its mutex.
struct LiveServer::Loop {
    // Head reads a request, Answering sends one reply, Stream keeps an event stream open,
    // Lingering drains after the write side was shut until the client closes or the deadline
    // passes.
    enum class State { Head, Answering, Stream, Lingering };

    struct Connection {
        int fd = -1;
        // Four or sixteen raw bytes; it stays empty for other families, so such clients share one
        // per-address count.
        QByteArray address; // the client's address, as bytes
        State state = State::Head;
        QByteArray in;
        QByteArray out;
        // How many bytes of out have gone; out is cleared only once all of it is sent.
        qsizetype sent = 0;
        Clock::time_point opened;
        // When the connection is closed if still waiting; a stream with nothing queued is exempt.
        Clock::time_point deadline;
        Clock::time_point lastSent;
        bool started = false; // the head's first byte came
        // Sequence of the last snapshot queued on this stream, 0 before any.
        quint64 seen = 0;     // the stream's last snapshot
        qsizetype thrownAway = 0;
    };

    LiveServer& server;
    const Options& options;
    int listener;
    std::list<Connection> connections;
    // Newest snapshot the loop has taken; null until the first publish.
    std::shared_ptr<const Snapshot> current;
    QList<QByteArray> hosts; // "name:port", in lower case
    // Compared with the server's counter in takeNews; any difference rebuilds hosts.
    quint64 hostsVersion = ~quint64(0);
    // Number of Stream connections, copied to m_viewers so other threads can read it.
    int streams = 0;
    // While set, the listener is polled for no events, so a full descriptor table does not make
    // poll return at once every turn.
    bool acceptPaused = false; // no file descriptor was left for a new connection

    Loop(LiveServer& s, int l) : server(s), options(s.m_options), listener(l) {}

    Clock::duration idle() const { return std::chrono::seconds(options.idleSeconds); }

    // Keeps the stream count and the viewer figure in step; any closed connection frees a
    // descriptor, which is why accepting resumes.
    void close(std::list<Connection>::iterator c)
    {
        if (c->state == State::Stream) {
            --streams;
            server.m_viewers.store(streams);
        }
        ::close(c->fd);
        connections.erase(c);
        acceptPaused = false;
    }

    void closeAll()
    {
        while (!connections.empty())
            close(connections.begin());
    }

    void takeNews()
    {
        std::lock_guard lock(server.m_mutex);
        if (server.m_incoming && server.m_incoming != current)
            current = server.m_incoming;
        if (hostsVersion != server.m_hostsVersion) {
            hostsVersion = server.m_hostsVersion;
            const QByteArray port = ':' + QByteArray::number(server.m_port);
            hosts = {"127.0.0.1" + port, "localhost" + port, "[::1]" + port};
            for (const QString& h : server.m_hosts)
                if (!h.isEmpty())
                    hosts.append(h.toLower().toLatin1() + port);
        }
    }

    // Takes every waiting connection in one go, until accept4 fails on the non-blocking listener.
    void accept()
    {
        for (;;) {
            sockaddr_storage from{};
            socklen_t length = sizeof from;
            const int fd = ::accept4(listener, reinterpret_cast<sockaddr*>(&from), &length,
                                     SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                // Out of file descriptors: an unfinished head makes way, or
                // the listener waits until a connection closes.
                if (errno == EMFILE || errno == ENFILE) {
                    // Closing the oldest head frees a descriptor, and the accept is tried again.
                    if (const auto oldest = oldestHead(); oldest != connections.end()) {
                        close(oldest);
                        continue;
                    }
                    acceptPaused = true;
                }
                return;
            }
            QByteArray address;
            if (from.ss_family == AF_INET) {
                const auto* a = reinterpret_cast<const sockaddr_in*>(&from);
                address = QByteArray(reinterpret_cast<const char*>(&a->sin_addr), 4);
            } else if (from.ss_family == AF_INET6) {
                const auto* a = reinterpret_cast<const sockaddr_in6*>(&from);
                address = QByteArray(reinterpret_cast<const char*>(&a->sin6_addr), 16);
            }
            // When heads under way fill the room, the oldest makes way: a
            // crowd of slow or silent clients never locks a new viewer out.
            const auto heads =
                std::count_if(connections.begin(), connections.end(),
                              [](const Connection& c) { return c.state == State::Head; });
            // With maxViewers 5, a new connection arriving while 10 heads are under way first
            // closes the oldest of them.
            if (heads >= 2 * options.maxViewers)
                close(oldestHead());
            Connection c;
            c.fd = fd;
            c.address = address;
            c.opened = Clock::now();
            c.lastSent = c.opened;
            // A silent client gets the idle time; readHead shortens it once bytes come.
            c.deadline = c.opened + idle();
            connections.push_back(std::move(c));
        }
    }

    // The first Head in the list is the oldest; end when there is none.
    std::list<Connection>::iterator oldestHead()
    {
        for (auto c = connections.begin(); c != connections.end(); ++c)
            if (c->state == State::Head)
                return c; // the list is in the order of arrival
        return connections.end();
    }

    // One client may have only a few heads that have begun and not ended.
    bool roomForHeadFrom(const Connection& c) const
    {
        // Only heads that have started count, so clients that connected and said nothing do not
        // use up an address's share; with headsPerAddress 4 and four begun heads from one address,
        // a fifth one's first bytes close it.
        const auto begun =
            std::count_if(connections.begin(), connections.end(), [&](const Connection& o) {
                return &o != &c && o.state == State::Head && o.started && o.address == c.address;
            });
        return begun < options.headsPerAddress;
    }

    // Reads what came; false when the connection is to be closed.
    bool readHead(Connection& c)
    {
        // Reads until the socket has nothing more; a head that is complete is answered at once.
        char chunk[16384];
        for (;;) {
            const ssize_t n = ::recv(c.fd, chunk, sizeof chunk, 0);
            if (n == 0)
                return false;
            // Temporary errors keep the connection; any other error closes it.
            if (n < 0)
                return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
            if (!c.started) {
                if (!roomForHeadFrom(c))
                    return false;
                c.started = true;
                // min, so a head never gets more time than the idle limit already set.
                c.deadline =
                    std::min(c.deadline, Clock::now() + std::chrono::seconds(options.headSeconds));
            }
            c.in.append(chunk, n);
            // Empty lines before a request line are allowed, and ignored.
            qsizetype skip = 0;
            while (skip < c.in.size() && (c.in[skip] == '\r' || c.in[skip] == '\n'))
                ++skip;
            if (skip)
                c.in.remove(0, skip);
            // Both CR LF CR LF and a bare LF LF end a head, whichever comes first: in "GET /
            // HTTP/1.1\n\n" the bare end is at 14, with length 2.
            qsizetype end = c.in.indexOf("\r\n\r\n");
            qsizetype endLength = 4;
            const qsizetype bare = c.in.indexOf("\n\n");
            if (bare >= 0 && (end < 0 || bare < end)) {
                end = bare;
                endLength = 2;
            }
            // The whole head with its ending must fit in MaxRequestBytes; bytes after it are
            // dropped when reply clears the buffer.
            if (end >= 0 && end + endLength <= MaxRequestBytes) {
                answer(c, c.in.left(end));
                return true;
            }
            // Too long with no end: 414 when the request line alone reaches the limit, else 431.
            if (c.in.size() > MaxRequestBytes) {
                const qsizetype line = c.in.indexOf('\n');
                if (line < 0 || line >= MaxRequestBytes)
                    reply(c, error(414, "URI Too Long", "Request line too long\n"));
                else
                    reply(c, error(431, "Request Header Fields Too Large", "Request too large\n"));
                return true;
            }
        }
    }

    // The body is left out for HEAD while Content-Length still gives its size; a 204 has no length
    // line at all.
    void reply(Connection& c, const Answer& a, bool head = false)
    {
        c.out = headOf(a, a.status == 204 ? -1 : a.body.size());
        if (!head)
            c.out += a.body;
        c.sent = 0;
        // Nothing further is parsed on this connection, since every answer closes it.
        c.in.clear();
        c.state = State::Answering;
        c.deadline = Clock::now() + idle();
    }

    // Compared with the port included, so "LOCALHOST:8080" matches and "localhost" alone does not.
    bool hostIsOurs(const QByteArray& host) const
    {
        const QByteArray h = host.toLower();
        return std::any_of(hosts.begin(), hosts.end(), [&](const QByteArray& o) { return o == h; });
    }

    // Checks in order: request line, version, header syntax, method, Host count, target, Host
    // name, token, then the route.
    void answer(Connection& c, const QByteArray& headText)
    {
        // Trailing CR is removed so CR LF and bare LF lines look alike.
        QList<QByteArray> lines = headText.split('\n');
        for (QByteArray& l : lines)
            if (l.endsWith('\r'))
                l.chop(1);
        // Exactly three parts split on single spaces: "GET  / HTTP/1.1" with two spaces gives four
        // parts and a 400.
        const QList<QByteArray> parts = lines.value(0).split(' ');
        if (parts.size() != 3 || !isToken(parts[0]) || parts[1].isEmpty())
            return reply(c, error(400, "Bad Request", "Bad request\n"));
        const QByteArray& method = parts[0];
        const QByteArray& target = parts[1];
        const QByteArray& version = parts[2];
        // The version must read "HTTP/d.d"; with major 1 both 1.0 and 1.1 pass, and "HTTP/2.0"
        // gets 505.
        if (version.size() != 8 || !version.startsWith("HTTP/") || version[6] != '.' ||
            !std::isdigit(uchar(version[5])) || !std::isdigit(uchar(version[7])))
            return reply(c, error(400, "Bad Request", "Bad request\n"));
        if (version[5] != '1')
            return reply(c, error(505, "HTTP Version Not Supported", "HTTP/1.1 only\n"));
        QByteArray host;
        int hostLines = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray& l = lines[i];
            const qsizetype colon = l.indexOf(':');
            // A continuation line starting with a space has a space in its name and gets a 400.
            if (colon <= 0 || !isToken(l.left(colon)))
                return reply(c, error(400, "Bad Request", "Bad request\n"));
            if (l.left(colon).compare("host", Qt::CaseInsensitive) == 0) {
                ++hostLines;
                // The last Host is kept, but more than one is refused below.
                host = l.mid(colon + 1).trimmed();
            }
        }
        const bool head = method == "HEAD";
        if (!head && method != "GET") {
            Answer a = error(405, "Method Not Allowed", "Method not allowed\n");
            a.extra = "Allow: GET, HEAD\r\n";
            return reply(c, a);
        }
        // A page elsewhere that gets a browser to send its requests here
        // (DNS rebinding) names its own host: only our names are answered.
        // A client of HTTP/1.0 without a Host is not a browser.
        if (hostLines > 1 || (hostLines == 0 && version != "HTTP/1.0"))
            return reply(c, error(400, "Bad Request", "Bad request\n"));
        // Errors before this point send their body even to HEAD; from here on HEAD gets only the
        // head.
        if (!target.startsWith('/'))
            return reply(c, error(400, "Bad Request", "Bad request\n"), head);
        if (hostLines == 1 && !hostIsOurs(host))
            return reply(c, error(421, "Misdirected Request", "Not this server\n"), head);
        // The query is not used for routing.
        const qsizetype question = target.indexOf('?');
        std::string_view path(target.constData(), size_t(question < 0 ? target.size() : question));
        if (options.network) {
            // Every address starts with the token: "/<token>/...".
            const std::string_view token(options.token.constData(), size_t(options.token.size()));
            const bool bare = path.size() == token.size() + 1;
            // Lengths are checked before sameSecret so substr never runs short: with token "ab12",
            // "/ab12/live.js" becomes "/live.js", and "/ab12x" gets 404.
            if (path.size() < token.size() + 1 || path[0] != '/' ||
                (!bare && path[token.size() + 1] != '/') ||
                !sameSecret(path.substr(1, token.size()), token))
                return reply(c, error(404, "Not Found", "Not found\n"), head);
            if (bare) {
                // The address without its last slash: the page's own
                // relative addresses need it.
                Answer a = error(307, "Temporary Redirect", "");
                // The query is kept: "/ab12?x=1" goes to "/ab12/?x=1".
                a.extra = "Location: /" + options.token + '/' +
                          (question < 0 ? QByteArray() : target.mid(question)) + "\r\n";
                return reply(c, a, head);
            }
            path.remove_prefix(token.size() + 1);
        }
        const auto file = [&](const QByteArray& bytes, const char* type) {
            Answer a;
            a.type = type;
            a.body = bytes;
            reply(c, a, head);
        };
        if (path == "/")
            return file(server.m_page.html, "text/html; charset=utf-8");
        if (path == "/live.css")
            return file(server.m_page.css, "text/css; charset=utf-8");
        if (path == "/live.js")
            return file(server.m_page.js, "text/javascript; charset=utf-8");
        if (path == "/icon.svg")
            return file(server.m_page.icon, "image/svg+xml");
        if (path == "/snapshot.json")
            return file(current ? current->json() : QByteArray("{}"), "application/json");
        if (path == "/events")
            return openStream(c, head);
        // Browsers ask for an icon by themselves where a page names none.
        if (path == "/favicon.ico") {
            Answer a = error(204, "No Content", "");
            return reply(c, a, head);
        }
        return reply(c, error(404, "Not Found", "Not found\n"), head);
    }

    // HEAD gets the stream's head only and then closes like any answer; GET counts against
    // maxViewers.
    void openStream(Connection& c, bool head)
    {
        Answer a;
        a.type = "text/event-stream; charset=utf-8";
        if (head) {
            c.out = headOf(a, -1);
            c.sent = 0;
            c.state = State::Answering;
            c.deadline = Clock::now() + idle();
            return;
        }
        if (streams >= options.maxViewers)
            return reply(c, error(503, "Service Unavailable", "Too many viewers\n"));
        ++streams;
        server.m_viewers.store(streams);
        c.state = State::Stream;
        c.in.clear();
        // The first thing a viewer gets is how soon to come back after a
        // break, then the figures as they are.
        c.out = headOf(a, -1) + "retry: 2000\n\n";
        c.sent = 0;
        // The newest figures go out at once, and seen stops feed from sending them again.
        if (current) {
            c.out += current->event();
            c.seen = current->sequence;
        }
        c.deadline = Clock::now() + idle();
    }

    // Sends what waits; false when the connection is to be closed.
    bool write(Connection& c)
    {
        while (c.sent < c.out.size()) {
            const ssize_t n = ::send(c.fd, c.out.constData() + c.sent,
                                     size_t(c.out.size() - c.sent), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0)
                return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
            c.sent += n;
            c.lastSent = Clock::now();
            c.deadline = c.lastSent + idle();
        }
        c.out.clear();
        c.sent = 0;
        if (c.state == State::Answering) {
            // The answer is out: wait for the client to close, a short while.
            ::shutdown(c.fd, SHUT_WR);
            c.state = State::Lingering;
            c.deadline = Clock::now() + kLinger;
        }
        return true;
    }

    // Reads and throws away; false once the client closed or sent too much.
    bool drain(Connection& c)
    {
        char chunk[16384];
        for (;;) {
            const ssize_t n = ::recv(c.fd, chunk, sizeof chunk, 0);
            if (n == 0)
                return false;
            if (n < 0)
                return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
            c.thrownAway += n;
            if (c.thrownAway > kLingerBytes)
                return false;
        }
    }

    // A stream whose last event is out gets the newest figures, or a comment
    // when nothing new came for a while.
    void feed(Connection& c, Clock::time_point now)
    {
        // Waits until the last event is fully out, so a slow viewer skips snapshots and always
        // gets the newest: with seen 3 while 4 and 5 arrive, it gets 5 next.
        if (c.state != State::Stream || !c.out.isEmpty())
            return;
        if (current && current->sequence != c.seen) {
            c.out = current->event();
            c.seen = current->sequence;
        } else if (now - c.lastSent >= std::chrono::seconds(options.keepAliveSeconds)) {
            // A line starting with a colon is a comment that the event stream ignores; it keeps
            // the connection from looking dead.
            c.out = ": still here\n\n";
        }
        if (!c.out.isEmpty())
            c.deadline = now + idle();
    }

    // Each turn feeds streams, polls the listener, the eventfd and every connection in list order,
    // then handles what is ready; the wait lasts until the nearest deadline or keep-alive, at most
    // one second.
    void run()
    {
        std::vector<pollfd> fds;
        std::vector<std::list<Connection>::iterator> order;
        takeNews();
        while (!server.m_stopping.load()) {
            auto now = Clock::now();
            fds.clear();
            order.clear();
            fds.push_back({listener, short(acceptPaused ? 0 : POLLIN), 0});
            fds.push_back({server.m_wake, POLLIN, 0});
            Clock::time_point next = now + std::chrono::seconds(1);
            for (auto c = connections.begin(); c != connections.end(); ++c) {
                feed(*c, now);
                short events = POLLIN;
                if (!c->out.isEmpty())
                    events |= POLLOUT;
                fds.push_back({c->fd, events, 0});
                order.push_back(c);
                // A stream with nothing queued has no deadline, so a quiet viewer is kept for as
                // long as it stays connected.
                const bool waits = c->state != State::Stream || !c->out.isEmpty();
                if (waits)
                    next = std::min(next, c->deadline);
                if (c->state == State::Stream && c->out.isEmpty())
                    next = std::min(next,
                                    c->lastSent + std::chrono::seconds(options.keepAliveSeconds));
            }
            const auto wait =
                std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count();
            const int ready =
                ::poll(fds.data(), nfds_t(fds.size()), int(std::clamp<qint64>(wait + 1, 0, 1000)));
            if (server.m_stopping.load())
                break;
            if (ready < 0 && errno != EINTR)
                break;
            if (fds[1].revents & POLLIN) {
                quint64 count;
                (void)!::read(server.m_wake, &count, sizeof count);
                takeNews();
            }
            now = Clock::now();
            // order[i] matches fds[i + 2]; erasing one element of a std::list leaves the other
            // iterators valid.
            for (size_t i = 0; i < order.size(); ++i) {
                const auto c = order[i];
                const short revents = fds[i + 2].revents;
                bool keep = true;
                if (revents & (POLLIN | POLLHUP | POLLERR)) {
                    switch (c->state) {
                    case State::Head:
                        keep = readHead(*c);
                        break;
                    case State::Answering:
                        // Pipelined or unwanted bytes: the answer closes anyway.
                        keep = drain(*c);
                        break;
                    case State::Stream:
                        // A viewer that leaves is let go at once.
                        keep = drain(*c) && !(revents & (POLLHUP | POLLERR));
                        break;
                    case State::Lingering:
                        keep = drain(*c);
                        break;
                    }
                }
                // A fresh reply is tried at once, without waiting a poll turn for POLLOUT.
                if (keep && !c->out.isEmpty() &&
                    (revents & POLLOUT || c->state == State::Answering))
                    keep = write(*c);
                // A passed deadline closes anything that waits; a stream with nothing queued is
                // exempt.
                if (keep && now >= c->deadline && (c->state != State::Stream || !c->out.isEmpty()))
                    keep = false;
                if (!keep)
                    close(c);
            }
            // A new viewer is let in only after the known ones had their turn.
            if (fds[0].revents & POLLIN)
                accept();
        }
        // Viewers are told that the sharing ended, not left to think the
        // network broke; whoever cannot take it at once is closed all the same.
        for (Connection& c : connections) {
            if (c.state != State::Stream)
                continue;
            c.out += "event: ended\ndata: {}\n\n";
            // One non-blocking try; whatever does not go is lost when closeAll follows.
            write(c);
        }
        closeAll();
    }
};

// Reads the page from Qt resources; a missing one becomes empty.
LiveServer::Page LiveServer::Page::fromResources()
{
    const auto read = [](const char* name) {
        QFile f(QStringLiteral(":/live/%1").arg(QLatin1String(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    return {read("index.html"), read("live.css"), read("live.js"), read("icon.svg")};
}

LiveServer::LiveServer(const Page& page) : m_page(page) {}

LiveServer::~LiveServer()
{
    stop();
}

// Sixteen bytes from the system generator, as 32 hex characters.
QByteArray LiveServer::newToken()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex();
}

// Stops any running server, tries the requested port and then any free one, and throws with the
// last error's text if both fail.
quint16 LiveServer::start(const Options& options)
{
    stop();
    m_options = options;
    const auto open = [&](quint16 port) -> int {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0)
            return -1;
        const int on = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        // Network mode listens on every IPv4 interface, otherwise on loopback only.
        address.sin_addr.s_addr = htonl(options.network ? INADDR_ANY : INADDR_LOOPBACK);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(fd, SOMAXCONN) != 0) {
            // errno is saved across close so the caller sees why bind or listen failed.
            const int reason = errno;
            ::close(fd);
            errno = reason;
            return -1;
        }
        return fd;
    };
    int reason = 0;
    int listener = -1;
    if (options.port != 0) {
        listener = open(options.port);
        reason = errno;
    }
    if (listener < 0) {
        listener = open(0);
        reason = listener < 0 ? errno : reason;
    }
    if (listener < 0)
        throw CorvaloError(
            QCoreApplication::translate("LiveView", "The meter cannot be shared: %1")
                .arg(QString::fromLocal8Bit(std::strerror(reason ? reason : EADDRNOTAVAIL))));
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &length);
    // The port really bound, which matters when port 0 let the system choose.
    m_port = ntohs(bound.sin_port);
    m_wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    m_stopping = false;
    {
        std::lock_guard lock(m_mutex);
        // The counter moves so the loop rebuilds its host list with the new port.
        ++m_hostsVersion;
    }
    m_thread = std::thread([this, listener] { run(listener); });
    return m_port;
}

void LiveServer::run(int listener)
{
    Loop loop(*this, listener);
    loop.run();
    ::close(listener);
}

// Adds one to the eventfd's counter; does nothing once stop set it to -1.
void LiveServer::wake()
{
    const quint64 one = 1;
    if (m_wake >= 0)
        (void)!::write(m_wake, &one, sizeof one);
}

// Does nothing without a running thread; the eventfd is closed only after join, since the loop
// polls it until it ends.
void LiveServer::stop()
{
    if (!m_thread.joinable())
        return;
    m_stopping = true;
    wake();
    m_thread.join();
    ::close(m_wake);
    m_wake = -1;
    m_port = 0;
    m_viewers = 0;
}

void LiveServer::setHosts(const QStringList& hosts)
{
    {
        std::lock_guard lock(m_mutex);
        m_hosts = hosts;
        ++m_hostsVersion;
    }
    wake();
}

// The snapshot is built outside the lock; its number is taken under it, so numbers follow the
// order snapshots are stored, and only the newest waits for the loop.
void LiveServer::publish(const LiveFigures& figures, const LiveLabels& labels)
{
    auto next = std::make_shared<Snapshot>();
    next->figures = figures;
    next->labels = labels;
    {
        std::lock_guard lock(m_mutex);
        next->sequence = ++m_sequence;
        m_incoming = std::move(next);
    }
    wake();
}
