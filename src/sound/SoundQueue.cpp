#include "sound/SoundQueue.h"

#include "sound/RecordingPath.h"
#include "sound/SoundPlayer.h"

SoundQueue::SoundQueue(SoundPlayer& player, std::function<void()> beforePlay, QObject* parent)
    : QObject(parent), m_player(player), m_beforePlay(std::move(beforePlay))
{
    m_playTimer.setObjectName(QStringLiteral("playTimer"));
    m_playTimer.setSingleShot(true);
    m_playTimer.setInterval(1);
    m_playTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_playTimer, &QTimer::timeout, this, &SoundQueue::playQueuedSound);
}

void SoundQueue::queueSound(const QString& path, Voice voice)
{
    m_queuedPath = path;
    m_voice = voice;
    m_playTimer.start();
}

void SoundQueue::queueRecording(const QString& fileName, Voice voice)
{
    queueSound(recordingPath(fileName), voice);
}

void SoundQueue::queueLetter(const QString& letter, Voice voice)
{
    queueSound(letterRecordingPath(letter), voice);
}

void SoundQueue::playQueuedSound()
{
    m_playTimer.stop();
    if (m_beforePlay)
        m_beforePlay();
    // Copies: what runs during the play may queue the next sound.
    const QString path = m_queuedPath;
    const Voice voice = m_voice;
    emit played(m_player.play(path, voice));
}
