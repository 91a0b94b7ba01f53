#pragma once

#include "sound/Recording.h"
#include "sound/SoundPlayer.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class QSocketNotifier;

// The window's queue of one recording. A handler queues a recording and
// returns; one timer tick later the window paints what the handler changed
// and the player plays the recording to its end. A second recording queued
// before the tick replaces the first. The player is told of each recording
// queued, so that it may get it ready while the tick is awaited.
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
    ~SoundQueue() override;

    void queue(const Recording& recording);

    // The recording queued last; playing does not clear it.
    const Recording& queued() const { return m_queued; }
    // The recording of the last play, set before played() is emitted: what
    // runs during a play may queue another.
    const Recording& lastPlayed() const { return m_played; }
    const QTimer& playTimer() const { return m_playTimer; }

signals:
    // After each play: whether it reached a sound device.
    void played(PlayOutcome outcome);

private:
    void playQueuedSound();
    void wakeWhenDue();

    SoundPlayer& m_player;
    std::function<void()> m_beforePlay;
    Recording m_queued;
    Recording m_played;
    QTimer m_playTimer;
    // Wakes the event loop when the tick is due; -1 when there is none.
    int m_dueFd = -1;
    std::unique_ptr<QSocketNotifier> m_due;
};
