#pragma once

// Steps that several modes share: composing the practice set from the
// learner's choices, rebuilding the pool, the grade, the voice of a
// presentation, and the answer-slot row, whose letters the run keeps for the
// slots' clicks.

#include "sound/Voice.h"
#include "ui/SlotRow.h"

#include <QString>
#include <QStringList>

struct AnsweredItem;
struct ModeContext;
class QTimer;
namespace engine
{
struct JudgedSpelling;
}

// A Listening series has one answer slot for each item.
inline constexpr int kSeriesLength = kAnswerSlots;
inline constexpr int kLastSeriesSlot = kSeriesLength - 1;

// A timer of a mode, found by its name, and precise, since a coarse timer
// fires up to 5% early or late.
QTimer* makeModeTimer(ModeContext& ctx, const char* name);
// Arms a mode's timer for an interval of the mode's, in ms, as the mode
// clock gives it.
void startModeTimer(const ModeContext& ctx, QTimer* timer, int ms);

// Composes the practice set from the learner's choices (keeping the filtered
// own selection in them) and tells whether there is anything to practise.
bool composePracticeSet(ModeContext& ctx);

// Every item of the set into box 0, then the learner's remembered items into
// the boxes their log gives them.
void rebuildPool(ModeContext& ctx);

// The box a letter's item stands in after a verdict, for the log of an
// answer; nothing when no item of the pool carries it.
void noteBox(const ModeContext& ctx, AnsweredItem& answer, const QString& letter);

// The grade of the boxes as it stands, in the grade area; returns what a
// screen reader is told of it, the sign in words: "Grade 2 plus".
QString showGrade(ModeContext& ctx);
// The series' own score beside the grade; returns what a screen reader is
// told of it: "11 of 11 right".
QString showSeriesScore(ModeContext& ctx, int right, int of);

// The voice of a new presentation: male or female as chosen in the Options
// window, or either at random, each as likely.
Voice drawVoice(ModeContext& ctx);

// Queues the recording of the item drawn last, in its voice.
void playCurrentItem(ModeContext& ctx);

// Queues the letter that an answer slot holds, when the slot is playable.
void playSlot(ModeContext& ctx, int slot);

// A judged answer in slot k: what was given, green when right; when wrong, in
// red with the correct letter in the slot beneath. A screen reader hears the
// same, which is returned to be announced: "Q, wrong, correct answer N". A
// click on either slot later plays its letter in the voice of the current
// item.
QString showJudgedSlot(ModeContext& ctx, int k, const QString& given, const QString& correct,
                       bool right);

// The parts of what a step announces, joined into what a screen reader says.
QString joinAnnounced(const QStringList& parts);
// A slot of a group that waits for its answer: "?" in black, underlined, and
// later heard in the group's voice, the current item's.
void showWaitingSlot(ModeContext& ctx, int k);

// The row of answers cleared for a new series or group: hidden, and no slot
// plays when clicked; the spelled row too.
void clearAnswers(ModeContext& ctx);

// A spelled item's judged answer in the spelled row, each position playable
// in the current item's voice; returns what a screen reader is told of each
// position, in order, and of the characters typed beyond what the row holds.
QStringList showSpelledAnswer(ModeContext& ctx, const engine::JudgedSpelling& judged);
// Plays what a position of the spelled row holds, or the correction beneath
// it (k + kSpelledSlots): a letter or digit, or the word said for "@", ".",
// "-" or "_".
void playSpelledSlot(ModeContext& ctx, int k);
// Every slot plays its letter when clicked, as on a check screen.
void makeSlotsPlayable(ModeContext& ctx);
