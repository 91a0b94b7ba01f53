#pragma once

// Listening: the program plays one letter, the learner presses its key. Eleven
// answers make a series, then a check screen shows the series' score and the
// grade, every answer slot plays its letter when clicked, and NEXT starts the
// next series with the boxes as they stand. While a screen reader speaks, each
// letter waits until what was said of the step before it has been heard.

#include "modes/Mode.h"
#include "modes/ResponseClock.h"

#include <QString>
#include <QStringList>

class QTimer;

class ListeningMode : public Mode
{
public:
    // Makes the timer that lets a screen reader finish before a letter.
    explicit ListeningMode(ModeContext& context);

    // The Listening button on the menu.
    bool start() override;
    // Another mode started, or the learner left: a letter waiting for speech
    // to end is not played beneath them.
    void interrupt() override;
    void leave() override;
    // NEXT on the check screen: a new series with the boxes as they stand.
    void next() override;
    // An accepted key answers the awaited item; the Exit button upper-cases it.
    QChar answerKey(QChar typed, KeySource holder) override;
    // The replay keys replay the item while it is asked, not on the check
    // screen, and nothing plays while speech is given its time.
    void replay(ReplayControl from) override;

    const QString& askedLetter() const { return m_askedLetter; }
    bool awaitingAnswer() const { return m_awaitingAnswer; }
    int seriesSlot() const { return m_seriesSlot; }
    int rightInSeries() const { return m_rightInSeries; }
    const QTimer& speechTimer() const { return *m_speechTimer; }

private:
    // The next slot of the series is asked: at once, or once a screen reader
    // has had its time.
    void presentNextItem();
    // A drawn item, its recording queued, its answer awaited.
    void playNextItem();
    void judgeAnswer();
    // After the eleventh answer: the prompt to check, playable slots, the
    // score and the grade; returns what a screen reader is told of them.
    QStringList showCheckScreen();

    QTimer* m_speechTimer;         // the wait before a letter while a screen reader speaks
    QString m_askedLetter;         // the letter being asked, upper case
    bool m_awaitingAnswer = false; // from the item's queuing until a key answers it
    int m_seriesSlot = -1;         // the answer slot of the current item, -1 before a series
    int m_rightInSeries = 0;       // right answers in the series so far
    bool m_onCheckScreen = false;  // from the eleventh answer until NEXT
    ResponseClock m_response;      // from the end of the item's play to its key
};
