#include "sound/SoundQueue.h"

#include "sound/RecordingPath.h"
#include "sound/SoundPlayer.h"

SoundQueue::SoundQueue(SoundPlayer& player, std::function<void()> beforePlay, QObject* parent)
    : QObject(parent), m_player(player), m_beforePlay(std::move(beforePlay))
{
    m_tmrSound.setObjectName(QStringLiteral("tmrSound"));
    m_tmrSound.setSingleShot(true);
    m_tmrSound.setInterval(1);
    m_tmrSound.setTimerType(Qt::PreciseTimer);
    connect(&m_tmrSound, &QTimer::timeout, this, &SoundQueue::playQueuedSound);
}

void SoundQueue::QueueSound(const QString& path, Voice voice)
{
    m_strSoundPath = path;
    m_voice = voice;
    m_tmrSound.start();
}

void SoundQueue::PlayCurrentItem(const QString& strWav, Voice voice)
{
    QueueSound(recordingPath(strWav), voice);
}

void SoundQueue::PlayTypedLetter(const QString& strTyped, Voice voice)
{
    QueueSound(letterRecordingPath(strTyped), voice);
}

void SoundQueue::playQueuedSound()
{
    m_tmrSound.stop();
    if (m_beforePlay)
        m_beforePlay();
    // Copies: what runs during the play may queue the next sound.
    const QString path = m_strSoundPath;
    const Voice voice = m_voice;
    emit played(m_player.play(path, voice));
}
