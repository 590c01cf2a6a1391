#pragma once

#include "live/LiveSnapshot.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

// The Live View's web server: the page, its style, script and icon, the
// snapshot of the figures as JSON and a stream of them as server-sent events,
// and nothing else. One thread of its own serves every connection from one
// poll loop and never touches the meeting or a window: the GUI thread hands
// it each new set of figures with publish(), which only swaps a pointer under
// a lock and wakes the loop.
//
// Bounds: a request head (request line and headers) of at most 8 KiB that
// must be complete within headSeconds of its first byte; at most
// headsPerAddress heads under way from one client address, and room for new
// ones (the oldest unfinished head makes way); at most maxViewers event
// streams at once (one more gets 503); silent connections closed after
// idleSeconds; only GET and HEAD, and only for a Host that names this server.
// Every answer, errors included, carries the same safety headers and closes
// its connection. With `network` the server listens on every interface and
// every address starts with the token; otherwise it listens on 127.0.0.1 only.
class LiveServer
{
public:
    static constexpr int MaxRequestBytes = 8 * 1024;

    struct Options {
        bool network = false;
        quint16 port = 0; // tried first; any free port when 0 or taken
        QByteArray token; // 32 hex digits; used with `network`
        int maxViewers = 64;
        int idleSeconds = 30;
        int keepAliveSeconds = 15; // a comment line on a quiet stream
        int headSeconds = 5;       // from a head's first byte to its end
        int headsPerAddress = 4;   // heads under way from one client
    };
    // The page's files, served as they are.
    struct Page {
        QByteArray html, css, js;
        QByteArray icon; // SVG
        static Page fromResources();
    };

    explicit LiveServer(const Page& page);
    ~LiveServer();
    LiveServer(const LiveServer&) = delete;
    LiveServer& operator=(const LiveServer&) = delete;

    // Starts listening and returns the port; throws CorvaloError with the
    // system's reason when no port can be had.
    quint16 start(const Options& options);
    // Closes every connection at once and stops listening.
    void stop();
    bool running() const { return m_thread.joinable(); }
    quint16 port() const { return m_port; }

    // The names this server answers to besides 127.0.0.1, localhost and
    // [::1]: the network address the user was given. Any thread.
    void setHosts(const QStringList& hosts);

    // From the GUI thread: the figures every viewer sees from now on. Costs
    // the GUI thread a lock and one wake-up of the server's thread.
    void publish(const LiveFigures& figures, const LiveLabels& labels);
    // Event streams open now.
    int viewers() const { return m_viewers.load(); }

    // A new random token of 128 bits, as 32 hex digits.
    static QByteArray newToken();

    // What one published set of figures is; its JSON is written once, when
    // first needed.
    struct Snapshot;
    struct Loop; // the server thread's state, in the source file

private:
    void run(int listener);
    void wake();

    Page m_page;
    Options m_options;
    quint16 m_port = 0;
    int m_wake = -1; // an eventfd that wakes the loop
    std::thread m_thread;
    std::atomic<int> m_viewers{0};
    std::atomic<bool> m_stopping{false};

    std::mutex m_mutex; // guards the three below
    std::shared_ptr<const Snapshot> m_incoming;
    QStringList m_hosts;
    quint64 m_hostsVersion = 0;
    quint64 m_sequence = 0; // the GUI thread's count of published snapshots
};
