#pragma once

// One practice mode behind a small interface. The owner (Modes) starts it
// from its menu button and hands it NEXT, the replay and the keys of the
// practice screen while it is the mode that runs. A mode shows what it does
// through the practice view, keeps its flow in its own members, judges
// through the engine, whose call returns, and then decides its own next step.
// Every hook but start() does nothing unless the mode needs it.

#include <QChar>

struct ModeContext;

// The focus holders whose keys are routed; they differ in what they do with
// the case of a letter.
enum class KeyHolder { Window, RepeatButton, ExitButton, AnswerBox };

// Which control asked for a replay: the loudspeaker, the hidden Repeat
// button, the large letter, or F5 or the Up arrow where the screen shows a
// large letter and no loudspeaker.
enum class ReplayControl { Loudspeaker, RepeatButton, Letter, Key };

class Mode
{
public:
    explicit Mode(ModeContext& context) : m_ctx(context) {}
    virtual ~Mode() = default;
    Mode(const Mode&) = delete;
    Mode& operator=(const Mode&) = delete;

    // The mode's button on the menu. False when the mode did not start because
    // there is nothing to practise; the menu then stays as it was.
    virtual bool start() = 0;
    // Another mode has just started. What this mode would still play must
    // not take the place of the new mode's sounds in the queue of one.
    virtual void interrupt() {}
    // The learner went back to the menu with Exit or Esc.
    virtual void leave() {}
    // NEXT on this mode's check screen.
    virtual void next() {}
    // The loudspeaker or the Repeat button: the current item once more. A
    // click on the large letter, or a replay key beside it, replays only where
    // a mode says so.
    virtual void replay(ReplayControl from);
    // A letter or digit typed while the window, a replay control or the Exit
    // button holds the focus, after the number row has become digits. The mode
    // may change the case; the holder then receives the changed character.
    virtual void answerKey(QChar& /*typed*/, KeyHolder /*holder*/) {}
    // Enter in the answer box.
    virtual void answerBoxEnter() {}

protected:
    ModeContext& m_ctx;
};
