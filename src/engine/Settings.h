#pragma once

// The learner's choices as one value: the interface language, what the menu
// and the Options window choose to practise, and the voice. The windows read
// and write it; nothing that steers the program is kept in a widget.

#include "engine/PracticeSet.h"

namespace engine
{

enum class Language { Czech, English, Slovak };

// Which voice speaks: either, drawn afresh for each presentation, or one
// fixed under Options.
enum class VoiceChoice { Either, Male, Female };

struct Settings {
    // Every run starts in Czech.
    Language language = Language::Czech;
    MenuOptions practice;
    VoiceChoice voice = VoiceChoice::Either;

    bool operator==(const Settings&) const = default;
};

} // namespace engine
