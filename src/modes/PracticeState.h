#pragma once

// The practice state that the main window owns for the whole run and the
// modes work on.

#include "engine/BoxScheduler.h"
#include "engine/PracticeSet.h"

#include <QString>
#include <string>

// intMode values.
enum PracticeMode : int {
    kListening = 0,
    kLearnSpelling = 1,
    kReading = 2,
    kGroups = 3,
};

struct PracticeState {
    int intMode = kListening;
    std::string strSet{engine::kAlphabet};

    // Item table, boxes, current item, last item, verdict and confused letter.
    engine::BoxScheduler boxes;

    QString strCorrect; // the letter being asked, upper case
    int intSlot = -1;   // answer slot of the current Listening item
    bool blnAwaiting = false;
    QString strTyped; // the character of the last accepted key

    int intPerfectGroups = 0;
    bool blnPerfect = false;
};
