#pragma once

#include "live/LiveServer.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

// One web server of the Live View, as LiveServer serves (see there).
class LiveEndpoint
{
public:
    virtual ~LiveEndpoint() = default;
    virtual quint16 start(const LiveServer::Options& options) = 0;
    virtual void stop() = 0;
    virtual bool running() const = 0;
    virtual quint16 port() const = 0;
    virtual void setHosts(const QStringList& hosts) = 0;
    virtual void publish(const LiveFigures& figures, const LiveLabels& labels) = 0;
    virtual int viewers() const = 0;
};

// What the Live View needs of the network: its web server, the tokens of its
// addresses, this computer's address on the network and the QR code of an
// address. A plugin loaded when the meter is first shared, so that the
// network libraries and the QR encoder cost nothing until then.
class LiveServing
{
public:
    virtual ~LiveServing() = default;
    // A server of the page in the program's resources, not started.
    virtual std::unique_ptr<LiveEndpoint> newServer() = 0;
    // A new random token of 128 bits, as 32 hex digits.
    virtual QByteArray newToken() = 0;
    // The first address of this computer on a network, or empty when it has
    // none (the cable is out, no Wi-Fi).
    virtual QString networkHost() = 0;
    // The QR code of a text: its modules row by row, 1 for a dark one, and
    // its width in modules; empty when the text does not fit a QR code.
    virtual QByteArray qrModules(const QString& text, int* width) = 0;
};

#define CorvaloLiveServing_iid "example.quellmar.Corvalo.LiveServing/1"
Q_DECLARE_INTERFACE(LiveServing, CorvaloLiveServing_iid)
