#pragma once

// Reading: the program shows a letter, the learner reads it aloud, hears the
// recording a second later and judges the reading Correct or Wrong. Each
// verdict moves the letter and updates the grade, and the next letter follows
// 200 ms later, until the learner leaves with Exit.

#include "engine/BoxScheduler.h"
#include "modes/Mode.h"
#include "modes/ResponseClock.h"
#include "sound/Voice.h"

class QTimer;

class ReadingMode : public Mode
{
public:
    // Makes the two timers that pace the mode.
    explicit ReadingMode(ModeContext& context);

    bool start() override;
    // A click on the letter, or a replay key while it shows, plays it again
    // at once; the reveal timer still plays it at its tick.
    void replay(ReplayControl from) override;
    // Correct or Wrong: the verdict on the letter read, whichever mode runs
    // by then.
    void verdictPressed(VerdictButton button) override;

    const QTimer& revealTimer() const { return *m_revealTimer; }
    const QTimer& nextLetterTimer() const { return *m_nextLetterTimer; }

private:
    // A drawn letter on screen; its recording follows at the reveal timer's tick.
    void showNextLetter();
    void offerVerdict();
    void judge(engine::Verdict verdict);

    // Neither timer is stopped by Exit or by another mode's start: a letter
    // under way is still shown, heard and offered beneath the menu.
    QTimer* m_revealTimer;     // 1000 ms after the letter is shown: play it, offer the verdict
    QTimer* m_nextLetterTimer; // 200 ms after a verdict or the start: the next letter

    // The letter on screen, which a verdict is about.
    char32_t m_shownLetter = 0;
    Voice m_shownVoice = Voice::Female; // the voice it is heard in
    bool m_letterShown = false;         // from the letter's showing until its verdict
    ResponseClock m_response;           // from the letter's showing to its verdict
};
