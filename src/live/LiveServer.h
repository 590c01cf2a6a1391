#pragma once

#include "live/LiveSnapshot.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

struct MHD_Daemon;
struct MHD_Connection;

// The Live View's web server: the page, its style and script, the snapshot of
// the figures as JSON and a stream of them as server-sent events, and nothing
// else. It runs on threads of its own (one per connection, at most a fixed
// number) and never touches the meeting or a window: the GUI thread hands it
// each new set of figures with publish(), which only swaps a pointer under a
// lock and wakes the streams.
//
// Bounds: at most maxViewers event streams at once (one more gets 503), a
// request line and headers of at most 8 KiB, idle connections closed after
// idleSeconds, only GET and HEAD. With `network` the server listens on every
// interface and every address starts with the token; otherwise it listens on
// 127.0.0.1 only.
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
    };
    // The page's three files, served as they are.
    struct Page {
        QByteArray html, css, js;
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
    bool running() const { return m_daemon != nullptr; }
    quint16 port() const { return m_port; }

    // From the GUI thread: the figures every viewer sees from now on. Costs
    // the GUI thread a lock and one wake-up: a thread of the server's own
    // passes the figures on to the viewers' threads.
    void publish(const LiveFigures& figures, const LiveLabels& labels);
    // Event streams open now.
    int viewers() const { return m_viewers.load(); }

    // A new random token of 128 bits, as 32 hex digits.
    static QByteArray newToken();

    // What one published set of figures is, shared by every stream thread;
    // its JSON is written once, by whichever thread needs it first.
    struct Snapshot;

private:
    struct Stream;
    struct Callbacks; // the library's callbacks, in the source file
    friend struct Callbacks;
    // The next snapshot after `seen`; null when the server stops or when
    // nothing new came for keepAliveSeconds.
    std::shared_ptr<const Snapshot> waitForNews(quint64 seen, bool* stopping);
    std::shared_ptr<const Snapshot> snapshot();
    // The answer to a GET or HEAD of a path (the library's result code).
    int answer(MHD_Connection* connection, std::string_view path, bool head);
    int openStream(MHD_Connection* connection, bool head);

    Page m_page;
    Options m_options;
    MHD_Daemon* m_daemon = nullptr;
    quint16 m_port = 0;
    std::atomic<int> m_viewers{0};

    // What the GUI thread hands over, and the thread that passes it on.
    void passOn();
    std::mutex m_handMutex; // guards the three below
    std::condition_variable m_handed;
    std::shared_ptr<const Snapshot> m_incoming;
    bool m_handStop = false;
    std::thread m_passer;
    quint64 m_sequence = 0; // the GUI thread's count of published snapshots

    std::mutex m_mutex; // guards the three below
    std::condition_variable m_news;
    std::shared_ptr<const Snapshot> m_snapshot;
    bool m_stopping = false;
};
