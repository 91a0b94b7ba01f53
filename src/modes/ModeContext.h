#pragma once

// What every practice mode works with: the view of the practice screen, the
// shared practice state, the sound queue, the random sources of the letters
// and of the voices, the clock of the modes' timers, the object that owns
// those timers, and the log of the learner's practice. The owner of the modes
// fills it once; no mode sees a widget.

class ModeClock;
class PracticeLog;
class PracticeView;
class QObject;
class SoundQueue;
struct PracticeRun;
namespace engine
{
class RandomSource;
}

struct ModeContext {
    PracticeView& view;
    PracticeRun& state;
    SoundQueue& sound;
    engine::RandomSource& random;
    // A stream of its own, so that drawing a voice leaves the letters drawn as
    // they were.
    engine::RandomSource& voices;
    const ModeClock& clock;
    // The parent of the modes' timers, where the tests find them by name.
    QObject& timerOwner;
    // Where the pool, the answers and the series go: kept for a learner, or
    // nowhere when nobody is chosen.
    PracticeLog& log;
};
