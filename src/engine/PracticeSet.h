#pragma once

#include <string>
#include <string_view>

namespace engine
{

inline constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz";
inline constexpr std::string_view kDigits = "0123456789";

// The state of the menu options that choose what is practised.
struct MenuOptions {
    bool letters = true;
    bool numbers = false;
    bool problemLettersOnly = false;
    bool aei = true;
    bool ghj = true;
    bool cs = true;
    bool yvwuq = true;
    bool ownSelection = false;
    std::string ownLetters{}; // UTF-8, as the learner typed it

    bool operator==(const MenuOptions&) const = default;
};

struct ComposedSet {
    std::string practiceSet; // lower-case letters and digits; repeats allowed
    std::string ownLetters;  // what the selection box shows afterwards

    // A mode that needs something to ask stays on the menu when this holds.
    bool isEmpty() const { return practiceSet.empty(); }
};

// Gathers the practice set from the options. ownLetters comes back filtered down
// to its letters and digits when the own selection is in use, and unchanged
// otherwise.
ComposedSet composeSet(const MenuOptions& options);

} // namespace engine
