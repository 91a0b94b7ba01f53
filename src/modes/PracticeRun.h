#pragma once

// The practice of this run that every mode works on: the set, the boxes, what
// was heard as what, the answer slots' letters, and which mode owns NEXT and
// the verdict buttons. The main window owns it for the whole run; what only
// one mode needs lives in that mode's class.

#include "engine/BoxScheduler.h"
#include "engine/Confusions.h"
#include "engine/PracticeSet.h"
#include "sound/Voice.h"
#include "ui/SlotRow.h"

#include <QString>

#include <array>
#include <bitset>
#include <string>

class Mode;

// What NEXT on a check screen does: bring the next item or group, raise the
// level first, or leave the finished run for the menu. The button's caption
// only shows it.
enum class NextStep { NextItem, LevelUp, Finish };

struct PracticeRun {
    // The letters and digits a mode start chose, lower case, repeats allowed.
    std::string practiceSet{engine::kAlphabet};

    // Item table, boxes, current item and the item asked last.
    engine::BoxScheduler boxes;
    // What was heard as what since the program started; no mode start clears it.
    engine::Confusions confusions;
    // The voice the current item is heard in: drawn with it, and kept for
    // every replay of it.
    Voice voice = Voice::Female;

    QString typedAnswer; // the character of the last accepted key

    // What each answer slot holds, which a click on it plays when the slot
    // is playable. The slots show playable ones with the hand pointer; a
    // mode start leaves that as it is, and only the NEXT of a check screen
    // clears it.
    std::array<QString, kSlotCount> slotLetters{};
    std::bitset<kSlotCount> playable;
    // The voice each slot's answer was asked in, which a click on it repeats.
    std::array<Voice, kSlotCount> slotVoice{};
    // The recording each position of Dictation's spelled row plays when
    // clicked, in the current item's voice; empty for one that plays nothing.
    std::array<QString, kSpelledSlotCount> spelledRecordings{};

    // The mode whose check screen shows NEXT: the one that showed it last.
    Mode* nextOwner = nullptr;
    // The mode that offered the verdict buttons last: a verdict is its own,
    // even after another mode has started.
    Mode* verdictOwner = nullptr;
    NextStep nextStep = NextStep::NextItem;
};
