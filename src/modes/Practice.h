#pragma once

// Steps that several modes share: composing the practice set from the menu,
// rebuilding the pool, the grade, and the answer-slot row.

struct ModeContext;

// Reads the menu's options into strSet (rewriting the own selection box) and
// tells whether there is anything to practise.
bool ComposeSet(ModeContext& ctx);

// Every item of the set into box 0, and an empty answer box.
void BuildPool(ModeContext& ctx);

// The grade of the boxes as it stands, in the grade label.
void ShowGrade(ModeContext& ctx);

// Queues the recording of the item drawn last.
void PlayCurrentItem(ModeContext& ctx);

// Queues the letter that an answer slot shows, when the slot is playable.
void PlaySlot(ModeContext& ctx, int slot);

// Every slot of the row: hidden, or given the hand or ordinary pointer.
void HideAllSlots(ModeContext& ctx);
void SetSlotPointers(ModeContext& ctx, bool hand);
