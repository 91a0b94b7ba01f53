#include "sound/SoundQueue.h"

#include "sound/RecordingPath.h"
#include "sound/SoundPlayer.h"

SoundQueue::SoundQueue(SoundPlayer& player, std::function<void()> beforePlay, QObject* parent)
    : QObject(parent), player_(player), beforePlay_(std::move(beforePlay))
{
    tmrSound_.setObjectName(QStringLiteral("tmrSound"));
    tmrSound_.setSingleShot(true);
    tmrSound_.setInterval(1);
    tmrSound_.setTimerType(Qt::PreciseTimer);
    connect(&tmrSound_, &QTimer::timeout, this, &SoundQueue::PlayQueuedSound);
}

void SoundQueue::QueueSound(const QString& path)
{
    strSoundPath_ = path;
    tmrSound_.start();
}

void SoundQueue::PlayCurrentItem(const QString& strWav)
{
    QueueSound(RecordingPath(strWav));
}

void SoundQueue::PlayTypedLetter(const QString& strTyped)
{
    QueueSound(LetterRecordingPath(strTyped));
}

void SoundQueue::PlayQueuedSound()
{
    tmrSound_.stop();
    if (beforePlay_)
        beforePlay_();
    const QString path = strSoundPath_;
    player_.play(path);
}
