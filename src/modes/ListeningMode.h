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
    bool Start() override;
    // The next item at once, or the check screen after the eleventh answer.
    void ContinueAfterVerdict() override;
    // NEXT on the check screen: a new series with the boxes as they stand.
    void Next() override;
    // An accepted key answers the awaited item; the Exit button upper-cases it.
    void AnswerKey(QChar& typed, KeyHolder holder) override;

    // After the eleventh answer: the prompt to check, playable slots, the grade.
    void ShowCheckScreen();

    const QString& strCorrect() const { return strCorrect_; }
    bool blnAwaiting() const { return blnAwaiting_; }

private:
    void NextListeningItem();
    void PresentListeningItem();
    void CheckListeningAnswer();

    QString strCorrect_;       // the letter being asked, upper case
    bool blnAwaiting_ = false; // from the item's queuing until a key answers it
};
