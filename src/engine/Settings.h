#pragma once

// The learner's choices as one value: the interface language, what the menu
// and the Options window choose to practise, the voice and the pause between
// spelled letters. The windows read and write it; nothing that steers the
// program is kept in a widget.

#include "engine/PracticeSet.h"

#include <array>
#include <string>
#include <vector>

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

// What Dictation spells: every built-in list but those left out, so that a
// list added to the program is spelled too, and the learner's own list,
// loaded from a file, unless it is left out.
struct DictationLists {
    // The keys of the built-in lists left out, and kOwnListKey when the own
    // list is.
    std::vector<std::string> leftOut;
    // The own list's items as written in its file (UTF-8, NFC); none when no
    // list was loaded.
    std::vector<std::string> ownItems;
    std::string ownName; // the file's name, as the learner knows it

    static constexpr const char* kOwnListKey = "own";

    bool operator==(const DictationLists&) const = default;
};

struct Settings {
    // Every run starts in Czech.
    Language language = Language::Czech;
    MenuOptions practice;
    VoiceChoice voice = VoiceChoice::Either;
    // Groups and Dictation spell a letter this many ms after the one before
    // it, or right after it when its recording lasts longer; one of
    // kLetterGaps.
    int letterGap = kDefaultLetterGap;
    // The own list lasts for the run, and with a learner chosen it is kept
    // with the learner.
    DictationLists dictation;

    bool operator==(const Settings&) const = default;
};

} // namespace engine
