#pragma once

// What every practice mode works with: the window's controls, the shared
// practice state, the interface language, the sound queue and the random
// source. The owner of the modes fills it once; no mode sees a window class.

#include "ui/Controls.h"
#include "ui/Texts.h"

#include <functional>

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
    // Moves the judged item and the confused letter, then runs the
    // continuation of the mode that is running. The owner of the modes sets it.
    std::function<void()> ApplyVerdict;
};
