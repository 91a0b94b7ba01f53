#pragma once

// The practice state that the main window owns for the whole run and every
// mode works on. What only one mode needs lives in that mode's class.

#include "engine/BoxScheduler.h"
#include "engine/PracticeSet.h"

#include <QString>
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

    // Item table, boxes, current item, last item, verdict and confused letter.
    engine::BoxScheduler boxes;

    int intSlot = -1; // answer slot of the current Listening item, -1 before a series
    QString strTyped; // the character of the last accepted key
};
