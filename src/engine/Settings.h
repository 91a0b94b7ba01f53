#pragma once

// The learner's choices as one value: the interface language, what the menu
// and the Options window choose to practise, the voice and the pause between
// spelled letters. The windows read and write it; nothing that steers the
// program is kept in a widget.

#include "engine/PracticeSet.h"

#include <array>

namespace engine
{

enum class Language { Czech, English, Slovak };

// Which voice speaks: either, drawn afresh for each presentation, or one
// fixed under Options.
enum class VoiceChoice { Either, Male, Female };

// The gaps between the onsets of two letters spelled one after another, in
// ms, that the Options window offers, and the one a run starts with.
inline constexpr std::array<int, 5> kLetterGaps{300, 500, 700, 1000, 1500};
inline constexpr int kDefaultLetterGap = 700;

struct Settings {
    // Every run starts in Czech.
    Language language = Language::Czech;
    MenuOptions practice;
    VoiceChoice voice = VoiceChoice::Either;
    // Groups and Dictation spell a letter this many ms after the one before
    // it, or right after it when its recording lasts longer; one of
    // kLetterGaps.
    int letterGap = kDefaultLetterGap;

    bool operator==(const Settings&) const = default;
};

} // namespace engine
