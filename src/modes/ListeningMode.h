#pragma once

// Listening: the program plays one letter, the learner presses its key. Eleven
// answers make a series, then a check screen shows the grade, every answer
// slot plays its letter when clicked, and NEXT starts the next series with the
// boxes as they stand.

#include "modes/Mode.h"

#include <QString>

class ListeningMode : public Mode
{
public:
    using Mode::Mode;

    // The Listening button on the menu.
    bool start() override;
    // NEXT on the check screen: a new series with the boxes as they stand.
    void next() override;
    // An accepted key answers the awaited item; the Exit button upper-cases it.
    void answerKey(QChar& typed, KeyHolder holder) override;

    const QString& strCorrect() const { return m_strCorrect; }
    bool blnAwaiting() const { return m_blnAwaiting; }
    int intSlot() const { return m_intSlot; }

private:
    // The next slot of the series, a drawn item, and its recording queued.
    void NextListeningItem();
    void CheckListeningAnswer();
    // After the eleventh answer: the prompt to check, playable slots, the grade.
    void showCheckScreen();

    QString m_strCorrect;       // the letter being asked, upper case
    bool m_blnAwaiting = false; // from the item's queuing until a key answers it
    int m_intSlot = -1;         // the answer slot of the current item, -1 before a series
};
