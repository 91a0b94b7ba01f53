#pragma once

// What a practice mode may show, and the little it may ask of the screen: the
// learner's choices on the menu, the answer typed into the box, whether the
// menu covers the practice screen. It names what is shown, never the widget
// that shows it; the window implements it over its controls, and a test may
// record it instead. Nothing that steers a mode is read back from here.

#include "engine/PracticeSet.h"
#include "sound/Voice.h"
#include "ui/Texts.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>

// The parts of the practice screen that a mode shows or hides as a whole.
enum class ScreenPart {
    Prompt,        // the prompt of Listening, Reading and Learn spelling
    CheckPrompt,   // Listening's check screen
    GroupsPrompt,  // the prompts of groups
    Loudspeaker,   // replays what was heard
    AnswerBox,     // groups: the typed group
    OkButton,      // groups: judges the typed group
    LargeLetter,   // Reading's letter, Learn spelling's key
    CorrectButton, // Reading's verdicts
    WrongButton,
    RepeatButton, // replays too, but is never shown
    NextButton,   // the next step of a check screen
};

// How an answer slot shows what it holds.
enum class SlotMark {
    Right,      // a right answer, in green
    Wrong,      // a wrong answer, in red
    Correction, // the right letter beneath a wrong answer
    Waiting,    // a position of a group still to be typed: "?", underlined
};

class PracticeView
{
public:
    virtual ~PracticeView() = default;

    // The interface language selected at this moment; a text is chosen when
    // it is set.
    virtual Language language() const = 0;
    // The options that choose what is practised, as they stand.
    virtual engine::MenuOptions menuOptions() const = 0;
    // The own selection as a mode start filtered it, back in its box.
    virtual void showOwnLetters(const QString& letters) = 0;
    // The voice fixed in the Options window; none when either may speak.
    virtual std::optional<Voice> chosenVoice() const = 0;
    // Whether the menu covers the practice screen.
    virtual bool menuShown() const = 0;

    // The menu goes, and the practice screen shows exactly these parts: every
    // other part, the answer slots and the group's hidden labels included, is
    // hidden, whatever the mode before left on it. The background stays, and
    // so does the notice that no sound device plays, which only a play changes.
    virtual void showOnly(std::initializer_list<ScreenPart> parts) = 0;
    virtual void setShown(ScreenPart part, bool shown) = 0;
    virtual bool isShown(ScreenPart part) const = 0;
    // A prompt's text, a button's caption, the large letter's character.
    virtual void setText(ScreenPart part, const QString& text) = 0;
    // Moving the focus may fail, as when the part cannot take it; a mode goes
    // on without it.
    virtual void setFocus(ScreenPart part) = 0;
    // The window itself takes the keyboard focus, none of its controls.
    virtual void focusWindow() = 0;
    // What a mode does when the learner presses one of its buttons: Reading's
    // verdicts, groups' OK. It stays the mode's for the run, whichever mode
    // runs when the button is pressed.
    virtual void onPressed(ScreenPart button, std::function<void()> action) = 0;

    // The grade area beside the practice screen: its caption ("Your grade:"
    // or "Level:"), and the grade or the level in its colour (0xRRGGBB).
    virtual void showGradeCaption(const QString& caption) = 0;
    virtual void showGrade(const QString& grade, std::uint32_t colour) = 0;
    // "-" in the colour of window backgrounds, so that no grade is seen.
    virtual void showNoGrade() = 0;

    // Tells a screen reader what a step has just decided, a verdict, a grade
    // or a level, as a notice that it speaks; nothing is seen. A step says
    // all of it at once, last, so that no part cuts off another.
    virtual void announce(const QString& text) = 0;

    // Answer slot k shows a text, marked; a screen reader hears `spoken`.
    virtual void showSlot(int k, const QString& text, SlotMark mark, const QString& spoken) = 0;
    virtual void hideSlots() = 0;
    // No slot stays underlined from a group, even while hidden.
    virtual void clearSlotUnderlines() = 0;
    // The hand pointer over every slot: the learner may click one to hear it.
    virtual void setSlotsPlayable(bool playable) = 0;

    // The group being spelled and the position of its next letter, shown in
    // hidden labels.
    virtual void showGroup(const QString& group) = 0;
    virtual void showSpelledPosition(int position) = 0;

    // What the learner typed into the answer box, and emptying it.
    virtual QString typedGroup() const = 0;
    virtual void clearAnswerBox() = 0;
};
