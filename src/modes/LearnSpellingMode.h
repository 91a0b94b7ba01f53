#pragma once

// Learn spelling: free practice without scoring. Any letter or digit key shows
// the character large and plays its recording; nothing is asked or judged.

#include "modes/Mode.h"

class LearnSpellingMode : public Mode
{
public:
    using Mode::Mode;

    // The Learn spelling button: starts even when nothing is chosen on the menu.
    bool start() override;
    // Every accepted key; the Repeat and Exit buttons hand it on in upper case,
    // the window itself as typed.
    void answerKey(QChar& typed, KeyHolder holder) override;

private:
    void showTypedLetter();
};
