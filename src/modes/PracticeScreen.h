#pragma once

// Steps that several modes share: composing the practice set from the menu,
// rebuilding the pool, the grade, the answer-slot row, and the start that
// leaves exactly the mode's own controls on the practice screen.

#include "sound/Voice.h"
#include "ui/Controls.h"

#include <QString>

#include <initializer_list>

struct ModeContext;
class ClickLabel;
class QTimer;
class QWidget;

// A Listening series has one answer slot for each item.
inline constexpr int kSeriesLength = kAnswerSlots;
inline constexpr int kLastSeriesSlot = kSeriesLength - 1;

// Colours of a judged answer, &HBBGGRR.
inline constexpr quint32 kRightColour = 0xC000;
inline constexpr quint32 kWrongColour = 0xFF;

// A timer of a mode: a child of the practice frame, where it is found by its
// name, and precise, since a coarse timer fires up to 5% early or late.
QTimer* makeModeTimer(ModeContext& ctx, const char* name);
// Arms a mode's timer for an interval that the behaviour names, in ms, as
// the mode clock gives it.
void startModeTimer(const ModeContext& ctx, QTimer* timer, int ms);

// The menu goes, and the practice screen shows exactly the controls listed:
// every other control that some mode shows there is hidden, whatever the
// mode before left on screen. The background stays, and so does the notice
// that no sound device plays, which only a play changes.
void showOnPracticeScreen(ModeContext& ctx, std::initializer_list<QWidget*> shown);

// Reads the menu's options into strSet (rewriting the own selection box) and
// tells whether there is anything to practise.
bool ComposeSet(ModeContext& ctx);

// Every item of the set into box 0, and an empty answer box.
void BuildPool(ModeContext& ctx);

// The grade of the boxes as it stands, in the grade label.
void ShowGrade(ModeContext& ctx);
// The grade label before anything is judged: "-" in the window-background
// colour, so that no grade is seen.
void showNoGrade(ModeContext& ctx);

// The voice of a new presentation: male or female as chosen in the Options
// window, or either at random, each as likely.
Voice drawVoice(ModeContext& ctx);

// Queues the recording of the item drawn last, in its voice.
void PlayCurrentItem(ModeContext& ctx);

// Queues the letter that an answer slot shows, when the slot is playable.
void playSlot(ModeContext& ctx, int slot);

// A judged answer in slot k: what was given, green when right; when wrong, in
// red with the correct letter in the slot beneath. A screen reader hears the
// same: "Q, wrong, correct answer N". A click on either slot later plays its
// letter in the voice of the current item.
void showJudgedSlot(ModeContext& ctx, int k, const QString& given, const QString& correct,
                    bool right);
// A slot of a group that waits for its answer: "?" in black, underlined, and
// later heard in the group's voice, the current item's.
void showWaitingSlot(ModeContext& ctx, int k);

// Groups mode underlines the slots of a group until it is judged.
void setSlotUnderline(ClickLabel* slot, bool underline);

// Every slot of the row: hidden, or made playable (the hand pointer) or not.
void hideAllSlots(ModeContext& ctx);
void setSlotsPlayable(ModeContext& ctx, bool playable);
