#pragma once

// What the learner sees of the practice, as the modes tell it: the screen a
// mode works on, and what that screen is doing at each step: a question being
// asked, a verdict on an answer, a check screen, a group being spelled,
// Reading's letter waiting for a verdict. It names what is seen, never the
// control that shows it; the window implements it over its widgets, and a
// test may record it instead. Nothing that steers a mode is read back from
// here: the learner's choices are a value, and the rest lives in the modes.

#include "engine/Grade.h"
#include "engine/Settings.h"
#include "ui/Texts.h"

#include <QString>

#include <string>
#include <vector>

// The screen a mode works on, by how the learner answers there. A mode start
// shows exactly the parts of its screen; whatever the mode before left on the
// practice screen goes.
enum class PracticeScreenKind {
    ByKey,     // a prompt and the loudspeaker: each key answers the letter heard
    Typed,     // a prompt, the loudspeaker and the answer box: a whole group typed
    ReadAloud, // a prompt; the letter to read and its verdicts come later
    FreeKeys,  // a prompt; each key shows its letter large
};

// The texts a screen carries that a step may change.
enum class ScreenText {
    Prompt,         // the prompt of a screen answered by key, read aloud or free
    TypedPrompt,    // the prompt over the answer box
    NextCaption,    // what NEXT reads
    RepeatCaption,  // the Repeat button's, never seen
    CorrectCaption, // Reading's verdicts
    WrongCaption,
};

// The level of groups as the grade area shows it: the level out of the
// highest, in the colour of its band, and the perfect groups counted towards
// the next level out of those it needs.
struct LevelStanding {
    int level = 0;
    int highest = 0;
    int perfectGroups = 0;
    int perfectNeeded = 0;
    engine::GradeBand band = engine::GradeBand::None;
};

// How an answer slot shows what it holds.
enum class SlotMark {
    Right,      // a right answer, in green
    Wrong,      // a wrong answer, in red
    Correction, // the right letter beneath a wrong answer
    Waiting,    // a position of a group still to be typed: "?", underlined
};

// One position of a spelled item's judged answer: what was typed, marked
// right or wrong, the right character beneath a wrong one, and what a screen
// reader hears of it.
struct SpelledSlot {
    QString shown;      // the typed character; "_" where nothing was typed
    QString correction; // beneath a wrong position; empty beneath a character typed too many
    SlotMark mark;      // Right or Wrong
    QString spoken;
    QString correctionSpoken;

    bool operator==(const SpelledSlot&) const = default;
};

class PracticeView
{
public:
    virtual ~PracticeView() = default;

    // The learner's choices as they stand: the interface language, what is
    // practised, the voice.
    virtual const engine::Settings& settings() const = 0;
    Language language() const { return settings().language; }
    // The own selection as a mode start filtered it, kept in the choices.
    virtual void keepOwnLetters(const std::string& letters) = 0;

    // A mode starts on its screen: the menu goes, and the practice screen
    // shows exactly the parts of that kind, the answer slots hidden and the
    // answer box empty, whatever the mode before left on it. The background stays, and so does the
    // notice that no sound device plays, which only a play changes. The
    // slots keep their pointers: only the row's clearing makes them mute.
    virtual void beginPractice(PracticeScreenKind kind) = 0;
    // A text of the screen, as the step sets it.
    virtual void showText(ScreenText which, const QString& text) = 0;

    // Listening: an item is being asked by ear. The prompt and the
    // loudspeaker show; the check screen's parts go.
    virtual void askByEar() = 0;
    // A verdict on an answer, or a position of a group waiting for one: slot k
    // shows a text, marked; a screen reader hears `spoken`.
    virtual void showSlot(int k, const QString& text, SlotMark mark, const QString& spoken) = 0;
    // The row of answers is cleared for a new series or group: every slot
    // hidden, and none plays its letter when clicked; a spelled row goes too.
    virtual void clearAnswers() = 0;
    // Dictation's judged item in its spelled row, in the answer box's place:
    // at most kSpelledSlots positions, on one line or over several, each
    // playable when clicked; `notShown` characters typed beyond them are
    // told in a line of their own. A screen reader hears each position by
    // its `spoken`.
    virtual void showSpelledAnswer(const std::vector<SpelledSlot>& positions, int notShown) = 0;
    // Listening's check screen after a series: the question's parts give way
    // to the check prompt, each slot plays its letter when clicked, and NEXT
    // takes the keyboard.
    virtual void showCheckScreen() = 0;

    // A typed answer is asked: the prompt over the box, the emptied box, OK
    // and the loudspeaker, the keyboard in the box. What is typed comes back
    // with Enter or OK.
    virtual void askTypedAnswer() = 0;
    // The keyboard back in the answer box, as after a replay from the Repeat
    // button. Moving it may fail, and the practice goes on without it.
    virtual void focusAnswerBox() = 0;
    // The typed answer judged: the box and OK go, each slot plays its letter
    // when clicked, and NEXT takes the keyboard.
    virtual void showTypedAnswerJudged() = 0;

    // Reading: the letter to read aloud, large; the rest stays as it is.
    virtual void showLetterToRead(const QString& letter) = 0;
    // Reading's verdicts are offered beneath the letter, Correct taking the
    // keyboard.
    virtual void offerReadingVerdict() = 0;
    // The reading judged: the letter and the verdicts go.
    virtual void clearLetterToRead() = 0;

    // Learn spelling: the key's letter, large; the window keeps the keyboard.
    virtual void showTypedLetter(const QString& letter) = 0;
    // At the start of Learn spelling the window itself takes the keyboard,
    // none of its controls.
    virtual void focusWindow() = 0;

    // The grade area beside the practice screen: its caption ("Your grade:"
    // or "Level:"), and the grade or the level in the colour of its band.
    virtual void showGradeCaption(const QString& caption) = 0;
    virtual void showGrade(const QString& grade, engine::GradeBand band) = 0;
    // "-" in the colour of window backgrounds, so that no grade is seen, and
    // no score of a series either.
    virtual void showNoGrade() = 0;
    // The series' own result beside the grade, which measures the boxes and
    // so rises only over several series: "11 of 11 right".
    virtual void showSeriesScore(int right, int of) = 0;
    // The level of groups in the grade area, with the perfect groups counted
    // towards the next; it stays a level when the interface language changes.
    virtual void showLevel(const LevelStanding& standing) = 0;
    // Groups: a replay has made the group imperfect; a line under it says
    // that it no longer counts towards the level, until the next group.
    virtual void showGroupReplayed() = 0;

    // Tells a screen reader what a step has just decided, a verdict, a grade
    // or a level, as a notice that it speaks; nothing is seen. A step says
    // all of it at once, last, so that no part cuts off another.
    virtual void announce(const QString& text) = 0;
    // How long, in ms, a letter waits after an announcement or a move of the
    // keyboard, so that a screen reader is heard whole and never over a
    // letter: the learner's choice while a screen reader speaks, 0 without
    // one, when nothing waits.
    virtual int speechPause() const = 0;
};
