/*
 * Times an answer on the mode clock, from an item's showing or from the end of its latest play, by
 * listening to the sound queue's played signal for the object's whole life. itemAsked or itemShown
 * resets the state for each new item, and answeredNow reads it.
 */
#include "modes/ResponseClock.h"

#include "sound/SoundQueue.h"

#include <algorithm>
#include <climits>

ResponseClock::ResponseClock(SoundQueue& sound, const ModeClock& clock)
    : m_sound(sound), m_clock(clock)
{
    m_connection = QObject::connect(&sound, &SoundQueue::played, &sound,
                                    [this](PlayOutcome outcome) { onPlayed(outcome); });
}

ResponseClock::~ResponseClock()
{
    QObject::disconnect(m_connection);
}

void ResponseClock::itemAsked(const QString& names)
{
    m_names = names;
    m_fromShowing = false;
    m_startedAt.reset();
    m_heard = false;
}

void ResponseClock::itemShown(const QString& names)
{
    m_names = names;
    m_fromShowing = true;
    m_startedAt = m_clock.nowMs();
    m_heard = false;
}

void ResponseClock::onPlayed(PlayOutcome outcome)
{
    const QString& name = m_sound.lastPlayed().name;
    // Only a one-character name among the item's names counts, in any case: with names "ab", a
    // play of "B" counts, and any other play leaves the time and heard as they were.
    if (name.size() != 1 || !m_names.contains(name, Qt::CaseInsensitive))
        return;
    m_heard = outcome == PlayOutcome::Played;
    if (!m_fromShowing)
        m_startedAt = m_heard ? std::optional(m_clock.nowMs()) : std::nullopt;
}

ResponseClock::Response ResponseClock::answeredNow() const
{
    if (!m_startedAt || !m_heard)
        return {std::nullopt, m_heard};
    const std::int64_t elapsed =
        std::clamp<std::int64_t>(m_clock.nowMs() - *m_startedAt, 0, INT_MAX);
    return {static_cast<int>(elapsed), m_heard};
}
