#pragma once

// The learner's choices as one value: the interface language, what the menu
// and the Options window choose to practise, the voice, the pause between
// spelled letters, the lists that Dictation spells, and how long a screen
// reader is given to speak. The windows read and write it; nothing that
// steers the program is kept in a widget.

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

// How long, in ms, the next letter waits after a verdict or a notice has been
// announced, while a screen reader speaks: the lengths the Options window
// offers, and the one a run starts with. A screen reader needs about a second
// for "Q, wrong, correct answer K".
inline constexpr std::array<int, 4> kSpeechPauses{1200, 1600, 2000, 3000};
inline constexpr int kDefaultSpeechPause = 1200;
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
    // One of kSpeechPauses; without a screen reader nothing waits for it.
    int speechPause = kDefaultSpeechPause;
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
