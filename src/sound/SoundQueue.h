#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class SoundPlayer;

// The window's queue of one recording. A handler queues a path and returns;
// one timer tick later the window paints what the handler changed and the
// player plays the recording to its end. A second path queued before the tick
// replaces the first.
class SoundQueue : public QObject
{
    Q_OBJECT

public:
    // beforePlay runs at the tick, just before the recording: the window paints
    // there, because the player blocks the event loop and a change the handler
    // made would otherwise show only after the recording. The player must
    // outlive the queue.
    explicit SoundQueue(SoundPlayer& player, std::function<void()> beforePlay = {},
                        QObject* parent = nullptr);

    void QueueSound(const QString& path);
    // strWav is the current item's file name, such as "A.wav".
    void PlayCurrentItem(const QString& strWav);
    // strTyped is the character of the last accepted key, in its own case.
    void PlayTypedLetter(const QString& strTyped);

    // The path queued last; playing does not clear it.
    const QString& strSoundPath() const { return strSoundPath_; }
    const QTimer& tmrSound() const { return tmrSound_; }

private:
    void PlayQueuedSound();

    SoundPlayer& player_;
    std::function<void()> beforePlay_;
    QString strSoundPath_;
    QTimer tmrSound_;
};
