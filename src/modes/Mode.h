#pragma once

// One practice mode behind a small interface. The owner (Modes) starts it
// from its menu button and hands it NEXT, the replays, the keys and the
// presses of the practice screen, as plain values, while it is the mode that
// runs. A mode shows what it does through the practice view, keeps its flow
// in its own members, judges through the engine, whose call returns, and then
// decides its own next step. Every hook but start() does nothing unless the
// mode needs it.

#include "ui/Texts.h"

#include <QChar>
#include <QString>

struct ModeContext;

// The focus holders whose keys are routed; they differ in what they do with
// the case of a letter.
enum class KeySource { Window, RepeatButton, ExitButton, AnswerBox };

// Which control asked for a replay: the loudspeaker, the hidden Repeat
// button, the large letter, F5 or the Up arrow, or Shift+F5, which asks for
// an item spelled letter by letter at twice the gap between them.
enum class ReplayControl { Loudspeaker, RepeatButton, Letter, Key, SlowKey };

// Reading's verdict buttons.
enum class VerdictButton { Correct, Wrong };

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
    // What the menu says when start() found nothing to practise: what to
    // choose so that there is.
    virtual const Text& nothingToPractise() const { return texts::nothingToPractise; }
    // Another mode has just started. What this mode would still play must
    // not take the place of the new mode's sounds in the queue of one.
    virtual void interrupt() {}
    // The learner went back to the menu with Exit or Esc.
    virtual void leave() {}
    // NEXT on this mode's check screen.
    virtual void next() {}
    // The loudspeaker or the Repeat button: the current item once more. The
    // large letter and the replay keys replay only where a mode says so.
    virtual void replay(ReplayControl from);
    // A letter or digit typed while the window, a replay control or the Exit
    // button holds the focus, after the number row has become digits. Returns
    // the character the holder receives, whose case the mode may change.
    virtual QChar answerKey(QChar typed, KeySource /*holder*/) { return typed; }
    // Enter in the answer box, or OK beside it, with what the box holds.
    virtual void answerEntered(const QString& /*typed*/) {}
    // A verdict button of this mode's, pressed.
    virtual void verdictPressed(VerdictButton /*button*/) {}

protected:
    ModeContext& m_ctx;
};
