#pragma once

// Steps that several modes share: composing the practice set from the menu,
// rebuilding the pool, the grade, and the answer-slot row.

#include "ui/Controls.h"

#include <QString>

struct ModeContext;
class ClickLabel;
class QTimer;

// A Listening series has one answer slot for each item.
inline constexpr int kSeriesLength = kAnswerSlots;
inline constexpr int kLastSeriesSlot = kSeriesLength - 1;

// Colours of a judged answer, &HBBGGRR.
inline constexpr quint32 kRightColour = 0xC000;
inline constexpr quint32 kWrongColour = 0xFF;

// A timer of a mode: a child of the practice frame, where it is found by its
// name, and precise, since a coarse timer fires up to 5% early or late.
QTimer* MakeModeTimer(ModeContext& ctx, const char* name);

// Reads the menu's options into strSet (rewriting the own selection box) and
// tells whether there is anything to practise.
bool ComposeSet(ModeContext& ctx);

// Every item of the set into box 0, and an empty answer box.
void BuildPool(ModeContext& ctx);

// The grade of the boxes as it stands, in the grade label.
void ShowGrade(ModeContext& ctx);
// The grade label before anything is judged: "-" in the window-background
// colour, so that no grade is seen.
void ShowNoGrade(ModeContext& ctx);

// The start of a listening mode: the loudspeaker for a replay, and none of
// Reading's buttons, the check prompt or NEXT.
void ShowLoudspeakerOnly(ModeContext& ctx);

// Queues the recording of the item drawn last.
void PlayCurrentItem(ModeContext& ctx);

// Queues the letter that an answer slot shows, when the slot is playable.
void PlaySlot(ModeContext& ctx, int slot);

// A slot's caption and text colour (&HBBGGRR).
void SetSlot(ClickLabel* slot, const QString& caption, quint32 colour);

// Groups mode underlines the slots of a group until it is judged.
void SetSlotUnderline(ClickLabel* slot, bool underline);

// Every slot of the row: hidden, or given the hand or ordinary pointer.
void HideAllSlots(ModeContext& ctx);
void SetSlotPointers(ModeContext& ctx, bool hand);
