#include "sound/SoundQueue.h"

#include "sound/SoundPlayer.h"

#include <QWidget>

SoundQueue::SoundQueue(QWidget* window, SoundPlayer& player, QObject* parent)
    : QObject(parent), window_(window), player_(player)
{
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
    QueueSound(QStringLiteral("Files\\") + strWav);
}

void SoundQueue::PlayTypedLetter(const QString& strTyped)
{
    QueueSound(QStringLiteral("Files\\") + strTyped + QStringLiteral(".wav"));
}

void SoundQueue::PlayQueuedSound()
{
    tmrSound_.stop();
    // The player blocks the event loop, so an update() scheduled by the
    // handler would only be painted after the recording; paint it now.
    if (window_)
        window_->repaint();
    const QString path = strSoundPath_;
    player_.play(path);
}
