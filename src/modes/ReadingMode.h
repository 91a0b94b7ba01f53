#pragma once

// Reading: the program shows a letter, the learner reads it aloud, hears the
// recording a second later and judges the reading Correct or Wrong. Each
// verdict moves the letter and updates the grade, and the next letter follows
// 200 ms later, until the learner leaves with Exit.

#include "modes/Mode.h"

class QTimer;

class ReadingMode : public Mode
{
public:
    // Connects the verdict buttons and the large letter, and makes the two
    // timers that pace the mode.
    explicit ReadingMode(ModeContext& context);

    bool start() override;
    // A click on the letter plays it again at once; Timer1 still plays it at
    // its tick.
    void replay(ReplayControl from) override;

    const QTimer& Timer1() const { return *m_timer1; }
    const QTimer& Timer2() const { return *m_timer2; }

private:
    // A drawn letter on screen; its recording follows at Timer1's tick.
    void NextReadingItem();
    void offerVerdict();
    void judge(int verdict);

    // Neither timer is stopped by Exit or by another mode's start: a letter
    // under way is still shown, heard and offered beneath the menu.
    QTimer* m_timer1; // 1000 ms after the letter is shown: play it, offer the verdict
    QTimer* m_timer2; // 200 ms after a verdict or the start: the next letter
};
