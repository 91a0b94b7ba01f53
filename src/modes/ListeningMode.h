#pragma once

// Listening: the program plays one letter, the learner presses its key. Eleven
// answers make a series, then a check screen shows the grade, every answer
// slot plays its letter when clicked, and NEXT starts the next series with the
// boxes as they stand.

#include "modes/Mode.h"
#include "modes/ResponseClock.h"

#include <QString>
#include <QStringList>

class ListeningMode : public Mode
{
public:
    explicit ListeningMode(ModeContext& context);

    // The Listening button on the menu.
    bool start() override;
    // NEXT on the check screen: a new series with the boxes as they stand.
    void next() override;
    // An accepted key answers the awaited item; the Exit button upper-cases it.
    QChar answerKey(QChar typed, KeySource holder) override;
    // The replay keys replay the item while it is asked, not on the check screen.
    void replay(ReplayControl from) override;

    const QString& askedLetter() const { return m_askedLetter; }
    bool awaitingAnswer() const { return m_awaitingAnswer; }
    int seriesSlot() const { return m_seriesSlot; }

private:
    // The next slot of the series, a drawn item, and its recording queued.
    void presentNextItem();
    void judgeAnswer();
    // After the eleventh answer: the prompt to check, playable slots, the
    // grade; returns what a screen reader is told of them.
    QStringList showCheckScreen();

    QString m_askedLetter;         // the letter being asked, upper case
    bool m_awaitingAnswer = false; // from the item's queuing until a key answers it
    int m_seriesSlot = -1;         // the answer slot of the current item, -1 before a series
    bool m_onCheckScreen = false;  // from the eleventh answer until NEXT
    ResponseClock m_response;      // from the end of the item's play to its key
};
