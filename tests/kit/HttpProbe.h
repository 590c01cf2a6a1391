#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QMap>

// A plain client for the loopback: raw requests on a socket of its own, so a
// test can send what no browser would (long lines, odd methods) and see the
// server's answer byte for byte. Every read waits for the socket with a bound
// and returns what came; nothing sleeps.
class HttpProbe
{
public:
    struct Reply {
        int status = 0;                       // 0: the server closed without an answer
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    // Connects to 127.0.0.1 from the given loopback address (127.0.0.1 when
    // empty), so a test can be many clients.
    explicit HttpProbe(quint16 port, const char* from = nullptr);
    ~HttpProbe();
    HttpProbe(const HttpProbe&) = delete;
    HttpProbe& operator=(const HttpProbe&) = delete;

    bool connected() const { return m_fd >= 0; }
    // Sends bytes as they are; false when the server closed the socket.
    bool send(const QByteArray& bytes);
    // The status line and headers; the body read so far stays buffered.
    Reply readHead(int timeoutMs = 5000);
    // Everything until the server closes (for answers with "Connection: close").
    QByteArray readToClose(int timeoutMs = 5000);
    // The next event of an event stream (comment lines skipped): its data as JSON.
    QJsonObject nextEvent(int timeoutMs = 5000);
    // True when the server closed the connection within the time.
    bool closedWithin(int timeoutMs);

    // The Host header line a browser sends for the server on the port.
    static QByteArray hostLine(quint16 port);
    // One whole request: method, path, extra header lines; "Connection: close".
    static Reply request(quint16 port, const QByteArray& method, const QByteArray& path,
                         const QByteArray& extraHeaders = {});

private:
    bool fill(int timeoutMs); // reads more into the buffer; false on close or time out
    void dechunk();           // moves whole chunks of the raw bytes into the buffer
    int m_fd = -1;
    bool m_chunked = false;
    QByteArray m_raw;    // bytes of a chunked body not yet decoded
    QByteArray m_buffer; // the head, then the body as the server meant it
};
