#pragma once

// The practice state that the main window owns for the whole run and every
// mode works on. What only one mode needs lives in that mode's class.

#include "engine/BoxScheduler.h"
#include "engine/PracticeSet.h"
#include "sound/Voice.h"
#include "ui/Controls.h"

#include <QString>

#include <array>
#include <bitset>
#include <string>

// intMode: which mode runs. The values are the ones the modes have always had.
enum class PracticeMode : int {
    Listening = 0,
    LearnSpelling = 1,
    Reading = 2,
    Groups = 3,
};
inline constexpr int kModeCount = 4;

struct PracticeState {
    PracticeMode intMode = PracticeMode::Listening;
    std::string strSet{engine::kAlphabet};

    // Item table, boxes, current item and the item asked last.
    engine::BoxScheduler boxes;
    // The voice the current item is heard in: drawn with it, and kept for
    // every replay of it.
    Voice voice = Voice::Female;

    QString strTyped; // the character of the last accepted key

    // The answer slots that play the letter they show when clicked. The
    // slots show it with the hand pointer; a mode start leaves it as it is,
    // and only the NEXT of a check screen clears it.
    std::bitset<kSlotCount> playable;
    // The voice each slot's answer was asked in, which a click on it repeats.
    std::array<Voice, kSlotCount> slotVoice{};
    // The mode whose check screen shows NEXT: the one that showed it last.
    PracticeMode nextOwner = PracticeMode::Listening;
};
