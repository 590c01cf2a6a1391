/*
 * Wraps a LiveServer behind the LiveEndpoint interface and offers it as a Qt plugin, together with
 * token creation, a local network address lookup and QR encoding. Each newServer call builds a
 * separate Endpoint owning its own LiveServer, made from the page resources, and every Endpoint
 * method forwards to that server unchanged. networkHost and qrModules share no state with the
 * servers and can be called at any time.
 */
#include "live/LiveServing.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QObject>

#include <qrencode.h>

#include <memory>

namespace
{

class Endpoint : public LiveEndpoint
{
public:
    Endpoint() : m_server(LiveServer::Page::fromResources()) {}
    quint16 start(const LiveServer::Options& options) override { return m_server.start(options); }
    void stop() override { m_server.stop(); }
    bool running() const override { return m_server.running(); }
    quint16 port() const override { return m_server.port(); }
    void setHosts(const QStringList& hosts) override { m_server.setHosts(hosts); }
    void publish(const LiveFigures& figures, const LiveLabels& labels) override
    {
        m_server.publish(figures, labels);
    }
    int viewers() const override { return m_server.viewers(); }

private:
    LiveServer m_server;
};

} // namespace

// The Live View's server, the network's address and the QR encoder as the
// program loads them.
class LivePlugin : public QObject, public LiveServing
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CorvaloLiveServing_iid)
    Q_INTERFACES(LiveServing)

public:
    std::unique_ptr<LiveEndpoint> newServer() override { return std::make_unique<Endpoint>(); }

    QByteArray newToken() override { return LiveServer::newToken(); }

    // Returns the first IPv4 address that is neither loopback nor link-local, taken from the first
    // interface that is up, running and not loopback, in Qt's interface order. IPv6 addresses are
    // passed over, and the result is an empty string when nothing qualifies, for example on a
    // machine with only loopback.
    QString networkHost() override
    {
        for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
            const auto flags = i.flags();
            if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning) ||
                (flags & QNetworkInterface::IsLoopBack))
                continue;
            for (const QNetworkAddressEntry& e : i.addressEntries()) {
                const QHostAddress a = e.ip();
                if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback() &&
                    !a.isLinkLocal())
                    return a.toString();
            }
        }
        return {};
    }

    QByteArray qrModules(const QString& text, int* width) override
    {
        const QByteArray bytes = text.toUtf8();
        // Version 0 lets libqrencode pick the smallest symbol that fits at level M; the unique_ptr
        // frees the QRcode on every return path.
        std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
            QRcode_encodeString8bit(bytes.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
        *width = code ? code->width : 0;
        if (!code)
            return {};
        // Returns width*width bytes, row by row, each 1 for a dark module and 0 for a light one;
        // bit 0 of each encoder byte marks dark, and the other bits are dropped. A width of 21
        // gives 441 bytes, and a failed encoding gives width 0 and an empty array.
        QByteArray modules(qsizetype(code->width) * code->width, '\0');
        for (qsizetype i = 0; i < modules.size(); ++i)
            modules[i] = char(code->data[i] & 1);
        return modules;
    }
};

#include "LivePlugin.moc"
