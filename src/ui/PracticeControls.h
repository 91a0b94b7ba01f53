#pragma once

// The controls of the practice screen: the prompts, the loudspeaker, the
// answer box and its OK, Reading's letter and verdicts, NEXT, and the row of
// answer slots. The layout fills this; the practice screen keeps it.

#include "ui/SlotRow.h"

#include <array>

class ClickLabel;
class FlatButton;
class GraphicalButton;
class QLabel;
class QLineEdit;
class SpokenNotice;

struct PracticeControls {
    GraphicalButton* okButton = nullptr;
    QLineEdit* answerBox = nullptr;
    GraphicalButton* correctButton = nullptr;
    GraphicalButton* wrongButton = nullptr;
    GraphicalButton* repeatButton = nullptr; // never shown
    GraphicalButton* nextButton = nullptr;
    QLabel* groupsPrompt = nullptr;
    ClickLabel* largeLetter = nullptr;
    QLabel* checkPrompt = nullptr;
    QLabel* prompt = nullptr;
    QLabel* noSoundNotice = nullptr;     // the one message: no sound device plays
    QLabel* groupReplayedNote = nullptr; // a replay has cost the group its count
    FlatButton* loudspeaker = nullptr;
    std::array<ClickLabel*, kSlotCount> answerSlots{}; // answers, then the corrections beneath
    // Dictation's judged item: answers, then the corrections beneath.
    std::array<ClickLabel*, kSpelledSlotCount> spelledSlots{};
    QLabel* spelledOverflowNotice = nullptr; // typed characters the row has no room for
    ClickLabel* practiceBackground = nullptr;
    SpokenNotice* spokenNotice = nullptr; // what a screen reader is told, never seen
};
