#pragma once

// Dictation without a window: an item, such as a surname, an e-mail address
// or a postcode, turned into what is said when it is spelled, and a typed
// answer judged against it position by position.
//
// The item comes in folded to ASCII already (the modes fold diacritics). Of
// its characters, the letters and digits are spelled by name, "@", ".", "-"
// and "_" by a word, and spaces give a pause; every other character is left
// out of what is said and of what is judged, as if it were not there.

#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// The words said between the letters, named as their recordings are.
inline constexpr std::string_view kWordDouble = "double";
inline constexpr std::string_view kWordAt = "at";
inline constexpr std::string_view kWordDot = "dot";
inline constexpr std::string_view kWordDash = "dash";
inline constexpr std::string_view kWordUnderscore = "underscore";

// One step of what is said.
struct SpokenToken {
    enum class Kind {
        LetterOrDigit, // by its name
        Word,          // one of the words above
        Pause,         // the gap before the next step is twice the gap between letters
    };
    Kind kind;
    // "A" to "Z" and "0" to "9" for a letter or digit, the word for a word, empty
    // for a pause: the name of the recording that is played.
    std::string name;

    bool operator==(const SpokenToken&) const = default;
};

// One position of a judged answer.
struct SpelledPosition {
    // What was typed here, "a" to "z" as "A" to "Z"; kUntyped when nothing
    // was (see GroupRound.h). A typed "_" shows the same, so `missed` tells
    // the two apart.
    char32_t shown;
    // The item's character at this position, "A" to "Z", "0" to "9", or one
    // of "@.-_"; '\0' for a position typed beyond the end of the item.
    char right;
    bool isRight;
    bool missed; // the answer ended before this position
    // The item holds a letter or digit here: the position goes to the boxes
    // and the confusions. The words' characters and the positions beyond the
    // item do not.
    bool isLetterOrDigit;
};

struct JudgedSpelling {
    std::vector<SpelledPosition> positions;
    bool perfect; // every position right and nothing typed beyond the item
};

class Spelling
{
public:
    explicit Spelling(std::string_view item);

    // What is said, in order. Spaces give one pause between the steps on
    // either side, however many there are, and none at the ends. A run of
    // the same letter or digit (in either case) is said in pairs from its
    // start, "double" and the letter for each pair, then the letter alone if
    // one is left: "AA" double A, "AAA" double A, A, "AAAA" double A, double
    // A. A space, a word's character or a pause ends a run; a left-out
    // character does not, since it is not there for the listener either.
    const std::vector<SpokenToken>& spoken() const { return m_spoken; }

    // The characters that are judged, in order, letters in upper case: the
    // item without its spaces and its left-out characters.
    const std::string& judged() const { return m_judged; }

    // The item keeps nothing to spell, and a series skips it.
    bool isEmpty() const { return m_judged.empty(); }

    // Judges what the learner typed (folded the way the item was), one
    // character a position, as groups are judged: spaces are ignored, case
    // does not count, and positions the answer does not reach are missed.
    // The ASCII characters that an item leaves out are ignored too, so an
    // item typed as it is written ("O'Neill", "+420 ...") is right. Any
    // other character takes a position, so a wrong keyboard layout shows.
    // Characters typed beyond the item are positions of their own, wrong,
    // with no right character.
    JudgedSpelling judge(std::u32string_view typed) const;

private:
    std::vector<SpokenToken> m_spoken;
    std::string m_judged;
};

} // namespace engine
