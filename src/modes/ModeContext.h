#pragma once

// What every practice mode works with: the window's controls, the shared
// practice state, the language setting, the sound queue and the random source.
// The window fills it once; the modes never see the window class itself.

#include "shell/Controls.h"
#include "shell/Holder.h"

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
    const Holder& holder;
    SoundQueue& sound;
    engine::RandomSource& random;
    // Moves the judged item and the confused letter, then continues the mode
    // that is running (the window decides which continuation applies).
    std::function<void()> applyVerdict;

    Language language() const { return holder.language(); }
};
