#pragma once

// Learn spelling: free practice without scoring. Any letter or digit key shows
// the character large and plays its recording; nothing is asked or judged.
// F5 or the Up arrow plays the last one again, in its voice.

#include "modes/Mode.h"
#include "sound/Voice.h"

#include <QString>

class LearnSpellingMode : public Mode
{
public:
    using Mode::Mode;

    // The Learn spelling button: starts even when nothing is chosen on the menu.
    bool start() override;
    // Every accepted key; the Repeat and Exit buttons hand it on in upper case,
    // the window itself as typed.
    QChar answerKey(QChar typed, KeySource holder) override;
    // A replay key: the name heard last, in the voice it was heard in.
    void replay(ReplayControl from) override;

private:
    void showTypedLetter();

    QString m_heardLetter; // as typed; empty before the first key of a run
    Voice m_heardVoice = Voice::Female;
};
