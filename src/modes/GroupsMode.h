#pragma once

// Listening: groups. The program spells a group of letters, one every 700 ms,
// and the learner types the whole group into the answer box. Enter or OK
// judges it position by position and moves every letter of the group between
// the boxes. Five perfect groups at a level offer a level-up, from groups of
// three letters to groups of ten; the fifth perfect group of ten ends the run.
//
// Two things stay on screen, where other steps change them too: the level is
// the text of lblGrade, and the caption of lblNext says what NEXT does.

#include "modes/Mode.h"

#include "sound/Voice.h"

#include <QString>

class QTimer;

class GroupsMode : public Mode
{
public:
    // Makes tmrSpell and connects the OK button to the check.
    explicit GroupsMode(ModeContext& context);

    // The groups button on the menu: level 3 on a fresh pool.
    bool start() override;
    // Another mode started: the rest of a group must not take its sounds' place.
    void interrupt() override;
    // Back on the menu, no letter of the group plays on beneath it.
    void leave() override;
    // NEXT after a judged group: a level-up if one is offered, then a new group.
    void next() override;
    // The loudspeaker or the Repeat button: the group once more, from its first
    // letter. A group heard twice cannot be perfect.
    void replay(ReplayControl from) override;
    // Enter in the answer box judges the group, even while it is being spelled.
    void answerBoxEnter() override;

    int intPerfectGroups() const { return m_intPerfectGroups; }
    bool blnPerfect() const { return m_blnPerfect; }
    const QString& group() const { return m_group; }
    int spelledPos() const { return m_spelledPos; }
    const QTimer& tmrSpell() const { return *m_tmrSpell; }

private:
    void NextGroup();
    void PresentGroup();
    void spellNextLetter(); // the tick of tmrSpell
    void startSpelling();
    void CheckGroupAnswer();
    void focusAnswerBox();

    QTimer* m_tmrSpell;            // a child of the practice frame, like the window's other timers
    int m_intPerfectGroups = 0;    // perfect groups towards the next level, 0 to 4 between groups
    bool m_blnPerfect = false;     // no wrong position and no replay of the group so far
    QString m_group;               // the letters of the group, in the order they are spelled
    int m_spelledPos = 0;          // 1-based position of the next letter to spell
    int m_firstSlot = 0;           // the answer slot of the group's first letter
    Voice m_voice = Voice::Female; // the voice that spells the group
};
