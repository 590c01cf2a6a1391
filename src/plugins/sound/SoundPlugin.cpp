#include "platform/CueSounds.h"

#include <QObject>
#include <QSoundEffect>
#include <QUrl>

namespace
{

// The two cues as Qt Multimedia plays them, each sound loaded once when the
// player is made; a cue that comes while its sound still plays starts it
// again. Without an audio device the effects stay silent.
class Player : public CuePlayer
{
public:
    Player()
    {
        m_item.setSource(QUrl(QStringLiteral("qrc:/corvalo/sounds/cue-item.wav")));
        m_meeting.setSource(QUrl(QStringLiteral("qrc:/corvalo/sounds/cue-meeting.wav")));
        // A cue beside a conversation, not over it.
        m_item.setVolume(0.6f);
        m_meeting.setVolume(0.6f);
    }

    void prepare() override {}

    void play(Cue cue) override
    {
        QSoundEffect& effect = cue == Cue::MeetingOver ? m_meeting : m_item;
        effect.stop();
        effect.play();
    }

private:
    QSoundEffect m_item;
    QSoundEffect m_meeting;
};

} // namespace

// The meters' sound cues as the program loads them.
class SoundPlugin : public QObject, public CueSounds
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CorvaloCueSounds_iid)
    Q_INTERFACES(CueSounds)

public:
    std::unique_ptr<CuePlayer> newPlayer() override { return std::make_unique<Player>(); }
};

#include "SoundPlugin.moc"
