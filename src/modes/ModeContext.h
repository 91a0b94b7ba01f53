#pragma once

// What every practice mode works with: the window's controls, the shared
// practice state, the interface language, the sound queue, the random sources
// of the letters and of the voices, and the clock of the modes' timers. The owner of the modes
// fills it once; no mode sees a window class.

#include "ui/Controls.h"
#include "ui/Texts.h"

#include <functional>

class ModeClock;
class SoundQueue;
struct PracticeState;
namespace engine
{
class RandomSource;
}

struct ModeContext {
    Controls& c;
    PracticeState& state;
    // The interface language selected at this moment; a text is chosen when it is set.
    std::function<Language()> language;
    SoundQueue& sound;
    engine::RandomSource& random;
    // A stream of its own, so that drawing a voice leaves the letters drawn as
    // they were.
    engine::RandomSource& voices;
    const ModeClock& clock;
};
