#include "kit/HttpProbe.h"

#include <QJsonDocument>
#include <QList>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

HttpProbe::HttpProbe(quint16 port, const char* from)
{
    // SOCK_CLOEXEC keeps the socket out of any process the test starts with exec.
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_fd >= 0 && from) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        if (::inet_pton(AF_INET, from, &local.sin_addr) != 1 ||
            ::bind(m_fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (m_fd >= 0 && ::connect(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

HttpProbe::~HttpProbe()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool HttpProbe::send(const QByteArray& bytes)
{
    qsizetype done = 0;
    // The loop is needed because send may write fewer bytes than asked; done tracks how far it
    // got.
    while (m_fd >= 0 && done < bytes.size()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error return instead of a SIGPIPE
        // that would end the test process.
        const ssize_t n =
            ::send(m_fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    // An unconnected probe reports false even for empty bytes.
    return m_fd >= 0;
}

bool HttpProbe::fill(int timeoutMs)
{
    if (m_fd < 0)
        return false;
    pollfd p{m_fd, POLLIN, 0};
    // A result of 0 is a timeout and a negative one an error; both count as no more data.
    if (::poll(&p, 1, timeoutMs) <= 0)
        return false;
    char chunk[16384];
    const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
    // A recv of 0 means the server closed the connection in order.
    if (n <= 0)
        return false;
    if (m_chunked) {
        m_raw.append(chunk, n);
        dechunk();
    } else {
        m_buffer.append(chunk, n);
    }
    return true;
}

void HttpProbe::dechunk()
{
    // Decodes "size-in-hex[;ext]\r\ndata\r\n" records: for "5\r\nhello\r\n", line is 1 and size is
    // 5, so 1+2+5+2 = 10 bytes are needed; "hello" is appended and all 10 are removed. A final
    // "0\r\n\r\n" is removed and adds nothing.
    for (;;) {
        const qsizetype line = m_raw.indexOf("\r\n");
        if (line < 0)
            return;
        bool ok = false;
        const qsizetype size = m_raw.left(line).split(';').value(0).trimmed().toLongLong(&ok, 16);
        // An incomplete chunk stays in m_raw until a later fill brings the rest.
        if (!ok || m_raw.size() < line + 2 + size + 2)
            return;
        m_buffer.append(m_raw.mid(line + 2, size));
        m_raw.remove(0, line + 2 + size + 2);
    }
}

HttpProbe::Reply HttpProbe::readHead(int timeoutMs)
{
    Reply r;
    qsizetype end;
    // When the blank line never comes, the reply keeps status 0.
    while ((end = m_buffer.indexOf("\r\n\r\n")) < 0)
        if (!fill(timeoutMs))
            return r;
    const QList<QByteArray> lines = m_buffer.left(end).split('\n');
    m_buffer.remove(0, end + 4);
    // In "HTTP/1.1 200 OK" the second field is "200"; a missing or non-numeric field gives 0.
    const QList<QByteArray> status = lines.value(0).trimmed().split(' ');
    r.status = status.value(1).toInt();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            r.headers.insert(lines[i].left(colon).trimmed().toLower(),
                             lines[i].mid(colon + 1).trimmed());
    }
    m_chunked = r.headers.value("transfer-encoding").toLower() == "chunked";
    if (m_chunked) {
        // Body bytes that arrived together with the head are moved to m_raw and decoded now.
        m_raw = m_buffer;
        m_buffer.clear();
        dechunk();
    }
    return r;
}

QByteArray HttpProbe::readToClose(int timeoutMs)
{
    // Reads until the server closes or stays silent for timeoutMs; either way the caller gets what
    // came.
    while (fill(timeoutMs)) {
    }
    QByteArray all = m_buffer;
    m_buffer.clear();
    return all;
}

QJsonObject HttpProbe::nextEvent(int timeoutMs)
{
    for (;;) {
        qsizetype end;
        while ((end = m_buffer.indexOf("\n\n")) < 0)
            if (!fill(timeoutMs))
                return {};
        const QByteArray block = m_buffer.left(end);
        m_buffer.remove(0, end + 2);
        QByteArray data;
        // Several data lines are joined without a separator. A block without data, such as a ":
        // keepalive" comment, is skipped and the next block is read.
        for (const QByteArray& raw : block.split('\n')) {
            const QByteArray line = raw.trimmed();
            if (line.startsWith("data: "))
                data += line.mid(6);
        }
        if (!data.isEmpty())
            return QJsonDocument::fromJson(data).object();
    }
}

bool HttpProbe::closedWithin(int timeoutMs)
{
    for (;;) {
        if (m_fd < 0)
            return true;
        pollfd p{m_fd, POLLIN, 0};
        // Bytes still arriving are read and dropped; each wait starts timeoutMs afresh, so the
        // total time can be longer.
        if (::poll(&p, 1, timeoutMs) <= 0)
            return false;
        char chunk[4096];
        const ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
        if (n <= 0)
            return true;
    }
}

QByteArray HttpProbe::hostLine(quint16 port)
{
    return "Host: 127.0.0.1:" + QByteArray::number(port) + "\r\n";
}

HttpProbe::Reply HttpProbe::request(quint16 port, const QByteArray& method, const QByteArray& path,
                                    const QByteArray& extraHeaders)
{
    // Each request uses its own connection, which the destructor closes on return.
    HttpProbe probe(port);
    Reply r;
    if (!probe.send(method + ' ' + path + " HTTP/1.1\r\n" + hostLine(port) + extraHeaders +
                    "Connection: close\r\n\r\n"))
        return r;
    r = probe.readHead();
    // HEAD answers carry no body, and status 0 means no head was read, so in both cases nothing
    // more is read.
    if (r.status != 0 && method != "HEAD")
        r.body = probe.readToClose();
    return r;
}
