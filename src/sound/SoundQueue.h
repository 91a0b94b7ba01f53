#pragma once

#include "sound/SoundPlayer.h"
#include "sound/Voice.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class QSocketNotifier;

// The window's queue of one recording. A handler queues a path and returns;
// one timer tick later the window paints what the handler changed and the
// player plays the recording to its end. A second path queued before the tick
// replaces the first, with its voice. The player is told of each path queued,
// so that it may get the recording ready while the tick is awaited.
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

    // A path and the voice it is to be heard in.
    void queueSound(const QString& path, Voice voice);
    // A recording's file name, such as "A.wav".
    void queueRecording(const QString& fileName, Voice voice);
    // A letter or digit as typed, in its own case.
    void queueLetter(const QString& letter, Voice voice);

    // The path queued last, and its voice; playing clears neither.
    const QString& queuedPath() const { return m_queuedPath; }
    Voice voice() const { return m_voice; }
    const QTimer& playTimer() const { return m_playTimer; }

signals:
    // After each play: whether it reached a sound device.
    void played(PlayOutcome outcome);

private:
    void playQueuedSound();
    void wakeWhenDue();

    SoundPlayer& m_player;
    std::function<void()> m_beforePlay;
    QString m_queuedPath;
    Voice m_voice = Voice::Female;
    QTimer m_playTimer;
    // Wakes the event loop when the tick is due; -1 when there is none.
    int m_dueFd = -1;
    std::unique_ptr<QSocketNotifier> m_due;
};
