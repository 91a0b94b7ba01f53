#pragma once

// Listening: groups. The program spells a group of letters, one every 700 ms,
// and the learner types the whole group into the answer box. Enter or OK
// judges it position by position and moves every letter of the group between
// the boxes. Five perfect groups at a level offer a level-up, from groups of
// three letters to groups of ten; the fifth perfect group of ten ends the run.
//
// Much of the state stays on screen, where the rest of the window reads it:
// the level is the text of lblGrade, the group that of lblCorrectGroup, the
// position of the next letter to spell that of lblSpelledPos, and the caption
// of lblNext says what NEXT does.

#include "modes/Mode.h"

class QTimer;

class GroupsMode : public Mode
{
public:
    // Makes tmrSpell and connects the OK button to the check.
    explicit GroupsMode(ModeContext& context);

    // The groups button on the menu: level 3 on a fresh pool.
    bool Start() override;
    // Another mode started: the rest of a group must not take its sounds' place.
    void Interrupt() override;
    // NEXT after a judged group: a level-up if one is offered, then a new group.
    void Next() override;
    // The loudspeaker or the Repeat button: the group once more, from its first
    // letter. A group heard twice cannot be perfect.
    void Replay(ReplayControl from) override;
    // Enter in the answer box judges the group, even while it is being spelled.
    void AnswerBoxEnter() override;

    int intPerfectGroups() const { return intPerfectGroups_; }
    bool blnPerfect() const { return blnPerfect_; }
    const QTimer& tmrSpell() const { return *tmrSpell_; }

private:
    void NextGroup();
    void PresentGroup();
    void SpellNextLetter(); // the tick of tmrSpell
    void StartSpelling();
    void CheckGroupAnswer();
    void FocusAnswerBox();

    QTimer* tmrSpell_; // a child of the practice frame, like the window's other timers
    int intPerfectGroups_ = 0; // perfect groups towards the next level, 0 to 4 between groups
    bool blnPerfect_ = false;  // no wrong position and no replay of the group so far
};
