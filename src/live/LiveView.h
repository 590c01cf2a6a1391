#pragma once

#include "live/LiveServing.h"
#include "platform/AppEnv.h"

#include <QObject>
#include <QString>

#include <memory>

class Meeting;
class QTimer;
struct Settings;

// Sharing the meter: the web server of the Live View, the address a viewer
// opens, and the figures written to a text file once a second for other
// programs (a streaming program's text source). Follows the meeting's live
// figures and hands each new set to the server; the server's threads never see
// the meeting itself.
class LiveView : public QObject
{
    Q_OBJECT
public:
    enum class Layout { Full, Compact, Overlay };
    enum class Corner { BottomLeft, BottomRight, TopLeft, TopRight };
    enum class Theme { System, Light, Dark };
    // How the page shows the meter, as its address tells it. At their
    // defaults the address carries no options beyond the layout.
    struct PageOptions {
        Layout layout = Layout::Full;
        bool time = true;
        bool cost = true;
        bool item = true;
        bool state = true;
        Corner corner = Corner::BottomLeft; // where the overlay sits
        int scalePercent = 100;             // the figures' size
        Theme theme = Theme::System;
        bool hideStopped = false;
        // "?layout=overlay&show=time,cost..."; empty at the defaults.
        QString query() const;
    };

    LiveView(Meeting& meeting, Settings& settings, const AppEnv& env, QObject* parent = nullptr);
    ~LiveView() override;

    bool sharing() const { return m_server && m_server->running(); }
    // Starts or stops sharing; throws CorvaloError when the meter cannot be
    // shared (it then stays unshared). Stopping closes every connection.
    void setSharing(bool on);
    bool network() const;
    // Other computers may see the meter: the server listens on every
    // interface, and every address carries a new token.
    void setNetwork(bool on);

    // The address a viewer opens; empty while not sharing.
    QString address(Layout layout = Layout::Full) const;
    QString address(const PageOptions& options) const;
    // A sentence on what is shared with whom, or what went wrong.
    const QString& status() const { return m_status; }

    // The text file for other programs: its name, and whether it is written.
    QString textFile() const;
    void setTextFile(const QString& path);
    bool writesText() const;
    void setWritesText(bool on);
    // Writes the figures to the text file when they changed (once a second
    // while sharing; a plain call for the tests).
    void writeTextFile();
    // The file's text: the time on the first line, the cost on the second.
    static QByteArray textFileBytes(const LiveFigures& figures);

    // Whether the page shows the speaking shares (unnamed bars); off at first.
    bool speakingShares() const;
    void setSpeakingShares(bool on);
    // The figures as the page may get them: without the speaking shares
    // unless the user lets it show them.
    LiveFigures shownFigures(const LiveFigures& figures) const;

    // The web server, made (and its plugin loaded) when first needed.
    LiveEndpoint& server();
    // The Live View's plugin: its server, the network's address and the QR
    // encoder. Loaded at the first call; throws CorvaloError when it is
    // missing.
    static LiveServing& serving();
    // The code of the language the program speaks ("de"; empty for English):
    // the page's language from the next sharing on.
    void setLanguage(const QString& code) { m_language = code; }

    // The first address of this computer on a network, or empty when it has
    // none (the cable is out, no Wi-Fi).
    static QString networkHost();

signals:
    // Sharing, the address or the status changed.
    void changed();

private:
    void restart();
    // The text file's writing as the options now say: written at once and
    // then every second while shared, an earlier problem forgotten.
    void restartTextFile();
    void publish(const LiveFigures& figures);
    void updateStatus();
    void checkNetwork();

    Meeting& m_meeting;
    Settings& m_settings;
    const AppEnv m_env;
    std::unique_ptr<LiveEndpoint> m_server;
    LiveLabels m_labels;
    QString m_language;
    QByteArray m_token;
    QString m_host; // the network address in the address, when shared on the network
    QString m_status;
    QString m_textProblem;
    QByteArray m_lastText;
    QTimer* m_textTimer = nullptr;
    QTimer* m_networkTimer = nullptr;
};
