#include "live/LiveServer.h"

#include "platform/Error.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <microhttpd.h>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <chrono>
#include <cstring>
#include <string_view>

struct LiveServer::Snapshot {
    quint64 sequence = 0;
    LiveFigures figures;
    LiveLabels labels;

    const std::string& json() const
    {
        std::call_once(m_once, [this] {
            const QByteArray j = liveSnapshotJson(sequence, figures, labels);
            m_json.assign(j.constData(), size_t(j.size()));
        });
        return m_json;
    }

private:
    mutable std::once_flag m_once;
    mutable std::string m_json;
};

// One open event stream: what it has still to send of the last event, and
// which snapshot that was.
struct LiveServer::Stream {
    LiveServer* server = nullptr;
    quint64 seen = 0;
    std::string pending;
    size_t sent = 0;
};

namespace
{

const char* const kPolicy = "default-src 'none'; script-src 'self'; style-src 'self'; "
                            "connect-src 'self'; img-src 'self'; base-uri 'none'; "
                            "form-action 'none'";

void addCommonHeaders(MHD_Response* response, const char* type)
{
    MHD_add_response_header(response, "Content-Type", type);
    MHD_add_response_header(response, "Content-Security-Policy", kPolicy);
    MHD_add_response_header(response, "X-Content-Type-Options", "nosniff");
    MHD_add_response_header(response, "Cache-Control", "no-store");
    MHD_add_response_header(response, "Referrer-Policy", "no-referrer");
}

enum MHD_Result queue(MHD_Connection* connection, unsigned status, const char* type,
                      const void* data, size_t size, MHD_ResponseMemoryMode mode)
{
    MHD_Response* response = MHD_create_response_from_buffer(size, const_cast<void*>(data), mode);
    if (!response)
        return MHD_NO;
    addCommonHeaders(response, type);
    if (status == MHD_HTTP_METHOD_NOT_ALLOWED)
        MHD_add_response_header(response, "Allow", "GET, HEAD");
    const enum MHD_Result r = MHD_queue_response(connection, status, response);
    MHD_destroy_response(response);
    return r;
}

enum MHD_Result queueText(MHD_Connection* connection, unsigned status, const char* text)
{
    return queue(connection, status, "text/plain; charset=utf-8", text, std::strlen(text),
                 MHD_RESPMEM_PERSISTENT);
}

// Compares in a time that does not depend on where the texts differ.
bool sameSecret(std::string_view given, std::string_view secret)
{
    unsigned char difference = given.size() == secret.size() ? 0 : 1;
    for (size_t i = 0; i < secret.size(); ++i)
        difference |= static_cast<unsigned char>((i < given.size() ? given[i] : 0) ^ secret[i]);
    return difference == 0;
}

enum MHD_Result addLength(void* cls, enum MHD_ValueKind, const char* key, const char* value)
{
    *static_cast<size_t*>(cls) += std::strlen(key) + (value ? std::strlen(value) : 0) + 4;
    return MHD_YES;
}

} // namespace

struct LiveServer::Callbacks {
    static enum MHD_Result request(void* cls, MHD_Connection* connection, const char* url,
                                   const char* method, const char* version, const char*,
                                   size_t* uploadSize, void** context)
    {
        auto* server = static_cast<LiveServer*>(cls);
        // A body is never wanted: the answer goes at the first call, and the
        // library closes a connection whose body it did not read.
        (void)context;
        (void)uploadSize;
        size_t length = std::strlen(method) + std::strlen(url) + std::strlen(version) + 4;
        MHD_get_connection_values(connection, MHD_HEADER_KIND, addLength, &length);
        MHD_get_connection_values(connection, MHD_GET_ARGUMENT_KIND, addLength, &length);
        if (length > size_t(MaxRequestBytes))
            return queueText(connection, MHD_HTTP_REQUEST_HEADER_FIELDS_TOO_LARGE,
                             "Request too large\n");
        const bool head = std::strcmp(method, MHD_HTTP_METHOD_HEAD) == 0;
        if (!head && std::strcmp(method, MHD_HTTP_METHOD_GET) != 0)
            return queueText(connection, MHD_HTTP_METHOD_NOT_ALLOWED, "Method not allowed\n");
        return static_cast<enum MHD_Result>(server->answer(connection, url, head));
    }

    static ssize_t read(void* cls, uint64_t, char* buffer, size_t max)
    {
        auto* stream = static_cast<Stream*>(cls);
        if (stream->sent >= stream->pending.size()) {
            bool stopping = false;
            const auto snapshot = stream->server->waitForNews(stream->seen, &stopping);
            if (stopping)
                return MHD_CONTENT_READER_END_WITH_ERROR;
            stream->sent = 0;
            if (snapshot) {
                stream->seen = snapshot->sequence;
                stream->pending = "id: " + std::to_string(snapshot->sequence) +
                                  "\ndata: " + snapshot->json() + "\n\n";
            } else {
                stream->pending = ": still here\n\n";
            }
        }
        const size_t n = std::min(max, stream->pending.size() - stream->sent);
        std::memcpy(buffer, stream->pending.data() + stream->sent, n);
        stream->sent += n;
        return ssize_t(n);
    }

    static void release(void* cls)
    {
        auto* stream = static_cast<Stream*>(cls);
        stream->server->m_viewers.fetch_sub(1);
        delete stream;
    }
};

LiveServer::Page LiveServer::Page::fromResources()
{
    const auto read = [](const char* name) {
        QFile f(QStringLiteral(":/live/%1").arg(QLatin1String(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    return {read("index.html"), read("live.css"), read("live.js")};
}

LiveServer::LiveServer(const Page& page) : m_page(page)
{
    m_passer = std::thread([this] { passOn(); });
}

LiveServer::~LiveServer()
{
    stop();
    {
        std::lock_guard lock(m_handMutex);
        m_handStop = true;
    }
    m_handed.notify_one();
    m_passer.join();
}

void LiveServer::passOn()
{
    for (;;) {
        std::shared_ptr<const Snapshot> next;
        {
            std::unique_lock lock(m_handMutex);
            m_handed.wait(lock, [this] { return m_handStop || m_incoming; });
            if (m_handStop)
                return;
            next = std::move(m_incoming);
        }
        {
            std::lock_guard lock(m_mutex);
            m_snapshot = std::move(next);
        }
        m_news.notify_all();
    }
}

QByteArray LiveServer::newToken()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex();
}

quint16 LiveServer::start(const Options& options)
{
    stop();
    m_options = options;
    {
        std::lock_guard lock(m_mutex);
        m_stopping = false;
    }
    const auto open = [&](quint16 port) -> MHD_Daemon* {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(options.network ? INADDR_ANY : INADDR_LOOPBACK);
        // One thread per connection, and a bounded number of them: a stream
        // waits for the next figures on its own thread.
        return MHD_start_daemon(MHD_USE_THREAD_PER_CONNECTION | MHD_USE_POLL_INTERNAL_THREAD, port,
                                nullptr, nullptr,
                                reinterpret_cast<MHD_AccessHandlerCallback>(&Callbacks::request),
                                this, MHD_OPTION_SOCK_ADDR, &address, MHD_OPTION_CONNECTION_LIMIT,
                                unsigned(options.maxViewers * 2), MHD_OPTION_CONNECTION_TIMEOUT,
                                unsigned(options.idleSeconds), MHD_OPTION_CONNECTION_MEMORY_LIMIT,
                                size_t(2 * MaxRequestBytes), MHD_OPTION_THREAD_STACK_SIZE,
                                size_t(256 * 1024), MHD_OPTION_END);
    };
    int reason = 0;
    if (options.port != 0) {
        errno = 0;
        m_daemon = open(options.port);
        reason = errno;
    }
    if (!m_daemon) {
        errno = 0;
        m_daemon = open(0);
        reason = errno ? errno : reason;
    }
    if (!m_daemon)
        throw CorvaloError(
            QCoreApplication::translate("LiveView", "The meter cannot be shared: %1")
                .arg(QString::fromLocal8Bit(std::strerror(reason ? reason : EADDRNOTAVAIL))));
    const MHD_DaemonInfo* info = MHD_get_daemon_info(m_daemon, MHD_DAEMON_INFO_BIND_PORT);
    m_port = info ? info->port : options.port;
    return m_port;
}

void LiveServer::stop()
{
    if (!m_daemon)
        return;
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_news.notify_all();
    MHD_stop_daemon(m_daemon);
    m_daemon = nullptr;
    m_port = 0;
}

void LiveServer::publish(const LiveFigures& figures, const LiveLabels& labels)
{
    auto next = std::make_shared<Snapshot>();
    next->figures = figures;
    next->labels = labels;
    next->sequence = ++m_sequence;
    {
        std::lock_guard lock(m_handMutex);
        m_incoming = std::move(next);
    }
    m_handed.notify_one();
}

std::shared_ptr<const LiveServer::Snapshot> LiveServer::waitForNews(quint64 seen, bool* stopping)
{
    std::unique_lock lock(m_mutex);
    m_news.wait_for(lock, std::chrono::seconds(m_options.keepAliveSeconds),
                    [&] { return m_stopping || (m_snapshot && m_snapshot->sequence != seen); });
    *stopping = m_stopping;
    if (m_stopping || !m_snapshot || m_snapshot->sequence == seen)
        return nullptr;
    return m_snapshot;
}

std::shared_ptr<const LiveServer::Snapshot> LiveServer::snapshot()
{
    {
        // Handed over and not yet passed on: already the newest.
        std::lock_guard lock(m_handMutex);
        if (m_incoming)
            return m_incoming;
    }
    std::lock_guard lock(m_mutex);
    return m_snapshot;
}

int LiveServer::answer(MHD_Connection* connection, std::string_view path, bool head)
{
    if (m_options.network) {
        // Every address starts with the token: "/<token>/...".
        const std::string_view token(m_options.token.constData(), size_t(m_options.token.size()));
        if (path.size() < token.size() + 2 || path[0] != '/' || path[token.size() + 1] != '/' ||
            !sameSecret(path.substr(1, token.size()), token))
            return queueText(connection, MHD_HTTP_NOT_FOUND, "Not found\n");
        path.remove_prefix(token.size() + 1);
    }
    const auto file = [&](const QByteArray& bytes, const char* type) {
        return queue(connection, MHD_HTTP_OK, type, bytes.constData(), size_t(bytes.size()),
                     MHD_RESPMEM_PERSISTENT);
    };
    if (path == "/")
        return file(m_page.html, "text/html; charset=utf-8");
    if (path == "/live.css")
        return file(m_page.css, "text/css; charset=utf-8");
    if (path == "/live.js")
        return file(m_page.js, "text/javascript; charset=utf-8");
    if (path == "/snapshot.json") {
        const auto current = snapshot();
        const std::string json = current ? current->json() : std::string("{}");
        return queue(connection, MHD_HTTP_OK, "application/json", json.data(), json.size(),
                     MHD_RESPMEM_MUST_COPY);
    }
    if (path == "/events")
        return openStream(connection, head);
    // Browsers ask for an icon by themselves; the page has none.
    if (path == "/favicon.ico")
        return queue(connection, MHD_HTTP_NO_CONTENT, "image/x-icon", "", 0,
                     MHD_RESPMEM_PERSISTENT);
    return queueText(connection, MHD_HTTP_NOT_FOUND, "Not found\n");
}

int LiveServer::openStream(MHD_Connection* connection, bool head)
{
    if (head)
        return queue(connection, MHD_HTTP_OK, "text/event-stream; charset=utf-8", "", 0,
                     MHD_RESPMEM_PERSISTENT);
    if (m_viewers.fetch_add(1) >= m_options.maxViewers) {
        m_viewers.fetch_sub(1);
        return queueText(connection, MHD_HTTP_SERVICE_UNAVAILABLE, "Too many viewers\n");
    }
    auto* stream = new Stream;
    stream->server = this;
    // The first thing a viewer gets is how soon to come back after a break.
    stream->pending = "retry: 2000\n\n";
    MHD_Response* response = MHD_create_response_from_callback(
        MHD_SIZE_UNKNOWN, 4096, &Callbacks::read, stream, &Callbacks::release);
    if (!response) {
        Callbacks::release(stream);
        return MHD_NO;
    }
    addCommonHeaders(response, "text/event-stream; charset=utf-8");
    const enum MHD_Result r = MHD_queue_response(connection, MHD_HTTP_OK, response);
    MHD_destroy_response(response);
    return r;
}
