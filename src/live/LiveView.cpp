/*
 * Keeps the Live View in step with the settings and the meeting, on the GUI thread. setSharing and
 * setNetwork turn on through restart(), which makes the server when it is first needed, starts it,
 * publishes the present figures and restarts the text file. After that, publish() passes on each
 * change of the meeting's live figures. While sharing, two timers do the rest: one writes the text
 * file each second, and the other checks every five seconds whether the network address changed.
 */
#include "live/LiveView.h"

#include "settings/Settings.h"
#include "meeting/Meeting.h"
#include "platform/Error.h"
#include "platform/Plugins.h"
#include "platform/WholeFile.h"

#include <QTimer>
#include <QUrl>

LiveView::LiveView(Meeting& meeting, Settings& settings, const AppEnv& env, QObject* parent)
    : QObject(parent), m_meeting(meeting), m_settings(settings), m_env(env)
{
    connect(&m_meeting, &Meeting::liveFiguresChanged, this, &LiveView::publish);
    m_textTimer = new QTimer(this);
    m_textTimer->setInterval(1000);
    connect(m_textTimer, &QTimer::timeout, this, [this] { writeTextFile(); });
    // A network that comes or goes changes the address other computers use.
    m_networkTimer = new QTimer(this);
    m_networkTimer->setInterval(5000);
    connect(m_networkTimer, &QTimer::timeout, this, [this] { checkNetwork(); });
    updateStatus();
}

LiveView::~LiveView()
{
    if (m_server)
        m_server->stop();
}

LiveServing& LiveView::serving()
{
    return Plugins::load<LiveServing>(Plugins::Live, tr("Sharing the meter"));
}

LiveEndpoint& LiveView::server()
{
    if (!m_server)
        m_server = serving().newServer();
    return *m_server;
}

bool LiveView::network() const
{
    return m_settings.liveViewNetwork;
}

void LiveView::setSharing(bool on)
{
    // Asking for the present state does nothing. In particular, stopping before any server was
    // made returns here, before m_server is used.
    if (on == sharing())
        return;
    if (!on) {
        m_server->stop();
        m_networkTimer->stop();
        // Once sharing is off, restartTextFile() stops the text timer, remakes the status and
        // emits changed().
        restartTextFile();
        return;
    }
    restart();
}

void LiveView::setNetwork(bool on)
{
    if (on == m_settings.liveViewNetwork)
        return;
    m_settings.liveViewNetwork = on;
    if (sharing())
        restart();
    else
        updateStatus();
    emit changed();
}

void LiveView::restart()
{
    // Every sharing on the network has a token of its own: an address given
    // out before no longer works.
    server().stop();
    m_labels = LiveLabels::translated(m_language);
    // The token is empty when sharing with this computer alone, and address() then leaves it out
    // of the path.
    m_token = m_settings.liveViewNetwork ? serving().newToken() : QByteArray();
    LiveServer::Options options;
    options.network = m_settings.liveViewNetwork;
    options.port = quint16(m_settings.liveViewPort);
    options.token = m_token;
    try {
        // The saved port is tried first, and the port actually obtained is written back, so the
        // next sharing tries that one first.
        m_settings.liveViewPort = m_server->start(options);
    } catch (const CorvaloError&) {
        // When starting fails, the timers and the status follow the unshared state before the
        // error goes on to the caller.
        m_networkTimer->stop();
        restartTextFile();
        throw;
    }
    // This publishes at once, so a first viewer gets the present figures without waiting for the
    // meeting's next change.
    m_server->publish(shownFigures(m_meeting.liveFigures()), m_labels);
    m_host = m_settings.liveViewNetwork ? networkHost() : QString();
    // The server answers requests that name this host; the host is empty when sharing with this
    // computer alone.
    m_server->setHosts({m_host});
    if (m_settings.liveViewNetwork)
        m_networkTimer->start();
    else
        m_networkTimer->stop();
    restartTextFile();
}

void LiveView::publish(const LiveFigures& figures)
{
    if (sharing())
        m_server->publish(shownFigures(figures), m_labels);
}

bool LiveView::speakingShares() const
{
    return m_settings.liveViewSpeakingShares;
}

void LiveView::setSpeakingShares(bool on)
{
    m_settings.liveViewSpeakingShares = on;
    // The current figures are republished now, so viewers gain or lose the shares at once.
    publish(m_meeting.liveFigures());
    emit changed();
}

LiveFigures LiveView::shownFigures(const LiveFigures& figures) const
{
    if (m_settings.liveViewSpeakingShares || figures.speakingShares.isEmpty())
        return figures;
    LiveFigures f = figures;
    f.speakingShares.clear();
    return f;
}

// Only values that differ from the defaults are written, so the defaults give an empty query.
QString LiveView::PageOptions::query() const
{
    QStringList items;
    if (layout == Layout::Compact)
        items << QStringLiteral("layout=compact");
    else if (layout == Layout::Overlay)
        items << QStringLiteral("layout=overlay");
    // With only time and item on, this adds "show=time,item".
    if (!(time && cost && item && state)) {
        QStringList parts;
        const std::pair<bool, const char*> all[] = {
            {time, "time"}, {cost, "cost"}, {item, "item"}, {state, "state"}};
        for (const auto& [on, name] : all)
            if (on)
                parts << QLatin1String(name);
        items << QStringLiteral("show=") + parts.join(QLatin1Char(','));
    }
    static const char* const corners[] = {"bottom-left", "bottom-right", "top-left", "top-right"};
    if (layout == Layout::Overlay && corner != Corner::BottomLeft)
        items << QStringLiteral("corner=") + QLatin1String(corners[int(corner)]);
    if (scalePercent != 100) {
        // "1.5", "0.75": the decimal point whatever the user's region.
        QString scale = QString::number(scalePercent / 100) + QLatin1Char('.') +
                        QStringLiteral("%1").arg(scalePercent % 100, 2, 10, QLatin1Char('0'));
        while (scale.endsWith(QLatin1Char('0')))
            scale.chop(1);
        if (scale.endsWith(QLatin1Char('.')))
            scale.chop(1);
        items << QStringLiteral("scale=") + scale;
    }
    if (theme != Theme::System)
        items << QStringLiteral("theme=") +
                     (theme == Theme::Dark ? QStringLiteral("dark") : QStringLiteral("light"));
    if (hideStopped)
        items << QStringLiteral("stopped=hide");
    return items.isEmpty() ? QString() : QLatin1Char('?') + items.join(QLatin1Char('&'));
}

QString LiveView::address(Layout layout) const
{
    PageOptions options;
    options.layout = layout;
    return address(options);
}

QString LiveView::address(const PageOptions& options) const
{
    if (!sharing())
        return {};
    const QString host =
        m_settings.liveViewNetwork && !m_host.isEmpty() ? m_host : QStringLiteral("127.0.0.1");
    QString path = QStringLiteral("/");
    // The token is its own path segment, as in "/<token>/?layout=compact".
    if (!m_token.isEmpty())
        path += QString::fromLatin1(m_token) + QLatin1Char('/');
    path += options.query();
    return QStringLiteral("http://%1:%2%3").arg(host).arg(m_server->port()).arg(path);
}

QString LiveView::networkHost()
{
    return serving().networkHost();
}

void LiveView::checkNetwork()
{
    if (!sharing() || !m_settings.liveViewNetwork)
        return;
    const QString host = networkHost();
    if (host == m_host)
        return;
    // The port and token stay the same, so only the host part of the address changes; the server
    // learns the new name so that it answers requests for it.
    m_host = host;
    m_server->setHosts({m_host});
    updateStatus();
    emit changed();
}

void LiveView::updateStatus()
{
    if (!sharing())
        m_status = tr("The meter is not shared.");
    else if (!m_settings.liveViewNetwork)
        m_status = tr("Shared with this computer only: a browser or a streaming program here "
                      "can open the address.");
    else if (m_host.isEmpty())
        m_status = tr("This computer has no network connection now: other computers cannot "
                      "see the meter. The address works on this computer.");
    else
        m_status = tr("Shared on the network: anyone who has the address can see the meter. "
                      "A firewall on this computer may still keep others out.");
    // A text file problem is added on its own line after whichever sentence applies.
    if (!m_textProblem.isEmpty())
        m_status += QLatin1Char('\n') + m_textProblem;
}

QString LiveView::textFile() const
{
    return m_settings.liveViewTextFile;
}

void LiveView::setTextFile(const QString& path)
{
    m_settings.liveViewTextFile = path;
    restartTextFile();
}

bool LiveView::writesText() const
{
    return m_settings.liveViewWriteText;
}

void LiveView::setWritesText(bool on)
{
    m_settings.liveViewWriteText = on;
    restartTextFile();
}

void LiveView::restartTextFile()
{
    // Forgetting the last text forces the next write even when the figures are unchanged, as with
    // a new file. Forgetting the problem lets a new failure be reported again.
    m_lastText.clear();
    m_textProblem.clear();
    if (sharing() && m_settings.liveViewWriteText)
        m_textTimer->start();
    else
        m_textTimer->stop();
    writeTextFile();
    updateStatus();
    emit changed();
}

QByteArray LiveView::textFileBytes(const LiveFigures& figures)
{
    // A time of "00:06:00" and a cost of "84.00 $" give two lines, each ending in a newline;
    // without a cost, only the time line is written.
    QString text = figures.timeText + QLatin1Char('\n');
    if (!figures.costText.isEmpty())
        text += figures.costText + QLatin1Char('\n');
    return text.toUtf8();
}

void LiveView::writeTextFile()
{
    if (!sharing() || !m_settings.liveViewWriteText || m_settings.liveViewTextFile.isEmpty())
        return;
    const QByteArray bytes = textFileBytes(m_meeting.liveFigures());
    // Unchanged figures leave the file untouched, so most ticks of a paused meter write nothing.
    if (bytes == m_lastText)
        return;
    try {
        WholeFile::write(m_settings.liveViewTextFile, bytes);
        // The text is remembered only after a write succeeds, so a failed write is retried on the
        // next tick.
        m_lastText = bytes;
        if (!m_textProblem.isEmpty()) {
            m_textProblem.clear();
            updateStatus();
            emit changed();
        }
    } catch (const CorvaloError& e) {
        // Told once, in the window; the meeting goes on, and the next second
        // tries again.
        if (m_textProblem.isEmpty()) {
            // Only the first failure in a row is reported; its message stays until a write
            // succeeds or the text file is restarted.
            m_textProblem = e.message();
            updateStatus();
            emit changed();
        }
    }
}
