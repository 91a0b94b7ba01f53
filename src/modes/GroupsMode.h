#pragma once

// Listening: groups. The program spells a group of letters, one every gap
// between letters (0.7 s unless chosen otherwise under Options), and the
// learner types the whole group into the answer box. Enter or OK judges it
// position by position and moves every letter of the group between the boxes.
// Five perfect groups at a level offer a level-up, from groups of three
// letters to groups of ten; the fifth perfect group of ten ends the run.
// The level, the group and the spelled position are kept here; the screen
// only shows them. While a screen reader speaks, each group is spelled only
// once what was said before it has been heard.

#include "modes/Mode.h"

#include "engine/GroupRound.h"
#include "modes/ResponseClock.h"
#include "sound/Voice.h"

#include <QString>

class QTimer;

class GroupsMode : public Mode
{
public:
    // Makes the spelling timer, and the one that lets a screen reader finish.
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
    // letter. A group heard twice cannot be perfect, and the learner is told.
    void replay(ReplayControl from) override;
    // Enter in the answer box, or OK, judges the group, even while it is
    // being spelled.
    void answerEntered(const QString& typed) override;

    int level() const { return m_levels.level(); }
    int perfectGroups() const { return m_levels.perfectGroups(); }
    bool groupPerfect() const { return m_groupPerfect; }
    const QString& group() const { return m_group; }
    int spelledPos() const { return m_spelledPos; }
    const QTimer& spellTimer() const { return *m_spellTimer; }
    const QTimer& speechTimer() const { return *m_speechTimer; }

private:
    void presentGroup();
    void spellNextLetter(); // the tick of the spelling timer
    void startSpelling();
    // The spelling from the first letter, at once, or once a screen reader
    // has said what the step before it announced.
    void spellAfterSpeech();
    // Enter or OK: the round judges the typed group and moves the boxes; this
    // shows the result and offers what follows.
    void judgeGroup(const QString& typedGroup);
    // The level and the perfect groups counted towards the next, in the
    // grade area; returns what a screen reader is told.
    QString showLevel(int perfectGroups);
    QString showLevel() { return showLevel(m_levels.perfectGroups()); }
    // The count the grade area shows, as a screen reader is told it.
    QString perfectGroupsSpoken() const;

    QTimer* m_spellTimer;
    QTimer* m_speechTimer; // the wait before a spelling while a screen reader speaks
    engine::GroupRound m_round;
    engine::GroupLevels m_levels;
    bool m_groupPerfect = false;   // no wrong position and no replay of the group so far
    bool m_groupJudged = false;    // from Enter or OK until the next group
    int m_shownPerfect = 0;        // the perfect groups the grade area shows
    QString m_group;               // the letters of the group, in the order they are spelled
    int m_spelledPos = 0;          // 1-based position of the next letter to spell
    int m_firstSlot = 0;           // the answer slot of the group's first letter
    Voice m_voice = Voice::Female; // the voice that spells the group
    ResponseClock m_response;      // from the end of the group's last letter heard to Enter
};
