#pragma once

// The learner's choices as one value: the interface language, what the menu
// and the Options window choose to practise, the voice, and how long a screen
// reader is given to speak. The windows read and write it; nothing that
// steers the program is kept in a widget.

#include "engine/PracticeSet.h"

#include <array>

namespace engine
{

enum class Language { Czech, English, Slovak };

// Which voice speaks: either, drawn afresh for each presentation, or one
// fixed under Options.
enum class VoiceChoice { Either, Male, Female };

// How long, in ms, the next letter waits after a verdict or a notice has been
// announced, while a screen reader speaks: the lengths the Options window
// offers, and the one a run starts with. A screen reader needs about a second
// for "Q, wrong, correct answer K".
inline constexpr std::array<int, 4> kSpeechPauses{1200, 1600, 2000, 3000};
inline constexpr int kDefaultSpeechPause = 1200;

struct Settings {
    // Every run starts in Czech.
    Language language = Language::Czech;
    MenuOptions practice;
    VoiceChoice voice = VoiceChoice::Either;
    // One of kSpeechPauses; without a screen reader nothing waits for it.
    int speechPause = kDefaultSpeechPause;

    bool operator==(const Settings&) const = default;
};

} // namespace engine
