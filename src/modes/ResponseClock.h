#pragma once

// How long the learner took to answer: from the end of the play of the item
// asked to the answer, on the mode clock, as the sound queue reports each
// play when it has returned. Plays of other recordings (a tile of My letters,
// an answer slot) leave the time as it was. A play that reached no device,
// or played the default sound in place of the recording, leaves no time:
// the learner answered something they did not hear.

#include "modes/ModeClock.h"
#include "sound/SoundPlayer.h"

#include <QMetaObject>
#include <QString>

#include <cstdint>
#include <optional>

class SoundQueue;

class ResponseClock
{
public:
    ResponseClock(SoundQueue& sound, const ModeClock& clock);
    ~ResponseClock();
    ResponseClock(const ResponseClock&) = delete;
    ResponseClock& operator=(const ResponseClock&) = delete;

    // An item is asked whose recordings are named by these characters (a
    // letter, or the letters of a group, in any case). The time runs from the
    // end of its next play, and from every replay's end after that.
    void itemAsked(const QString& names);
    // An item is shown to be read: the time runs from now, and is kept once
    // its recording has been heard.
    void itemShown(const QString& names);

    struct Response {
        std::optional<int> ms;
        bool heard = false; // its last play reached a device with the recording
    };
    // The answer comes now.
    Response answeredNow() const;

private:
    void onPlayed(PlayOutcome outcome);

    SoundQueue& m_sound;
    const ModeClock& m_clock;
    QMetaObject::Connection m_connection;
    QString m_names;
    std::optional<std::int64_t> m_startedAt; // the last play's end, or the showing
    bool m_fromShowing = false;
    bool m_heard = false;
};
