#pragma once

#include <string>
#include <string_view>

namespace engine
{

inline constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz";
inline constexpr std::string_view kDigits = "0123456789";

// The state of the menu options that choose what is practised.
struct MenuOptions {
    bool chkLet = true;
    bool chkNum = false;
    bool chkProb = false;
    bool chkAEI = true;
    bool chkGHJ = true;
    bool chkCS = true;
    bool chkYVWUQ = true;
    bool Check1 = false;
    std::string Text1{}; // UTF-8, as the learner typed it
};

struct ComposedSet {
    std::string strSet; // lower-case letters and digits; repeats allowed
    std::string Text1;  // what the selection box shows afterwards

    // A mode that needs something to ask stays on the menu when this holds.
    bool IsEmpty() const { return strSet.empty(); }
};

// Gathers the practice set from the options. Text1 comes back filtered down
// to its letters and digits when the own selection is in use, and unchanged
// otherwise.
ComposedSet ComposeSet(const MenuOptions& options);

} // namespace engine
