#include "sound/SoundQueue.h"

#include "sound/SoundPlayer.h"

#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>

SoundQueue::SoundQueue(SoundPlayer& player, std::function<void()> beforePlay, QObject* parent)
    : QObject(parent), m_player(player), m_beforePlay(std::move(beforePlay))
{
    m_playTimer.setObjectName(QStringLiteral("playTimer"));
    m_playTimer.setSingleShot(true);
    m_playTimer.setInterval(1);
    m_playTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_playTimer, &QTimer::timeout, this, &SoundQueue::playQueuedSound);

    // Qt's event loop sleeps in whole milliseconds, counted from the moment it
    // goes idle and rounded up: after the handler that queued the sound and
    // the paint of its changes, the 1 ms timer would tick up to 2 ms after it
    // was started. A timer of the system's, armed for the moment the tick is
    // due, wakes the loop then; without one the tick merely comes later.
    m_dueFd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_dueFd >= 0) {
        m_due = std::make_unique<QSocketNotifier>(m_dueFd, QSocketNotifier::Read);
        connect(m_due.get(), &QSocketNotifier::activated, this, [this] {
            std::uint64_t expirations = 0;
            [[maybe_unused]] const ssize_t got = ::read(m_dueFd, &expirations, sizeof expirations);
        });
    }
}

SoundQueue::~SoundQueue()
{
    m_due.reset();
    if (m_dueFd >= 0)
        ::close(m_dueFd);
}

void SoundQueue::wakeWhenDue()
{
    if (m_dueFd < 0)
        return;
    // Read after the timer started, so never before the moment Qt counts from.
    timespec due{};
    clock_gettime(CLOCK_MONOTONIC, &due);
    due.tv_nsec += static_cast<long>(m_playTimer.interval()) * 1'000'000L;
    due.tv_sec += due.tv_nsec / 1'000'000'000L;
    due.tv_nsec %= 1'000'000'000L;
    const itimerspec once{{0, 0}, due};
    timerfd_settime(m_dueFd, TFD_TIMER_ABSTIME, &once, nullptr);
}

void SoundQueue::queue(const Recording& recording)
{
    m_queued = recording;
    m_playTimer.start();
    wakeWhenDue();
    m_player.prepare(recording);
}

void SoundQueue::playQueuedSound()
{
    m_playTimer.stop();
    if (m_beforePlay)
        m_beforePlay();
    // A copy: what runs during the play may queue the next sound.
    m_played = m_queued;
    const PlayOutcome outcome = m_player.play(m_played);
    emit played(outcome);
}
