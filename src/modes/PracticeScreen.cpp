/*
 * Carries out the practice-screen steps that several modes share, working through the context's
 * controls (ctx.c), its practice state (ctx.state), the sound queue and the mode clock. BuildPool
 * reads the strSet that ComposeSet writes. The slot functions change both the visible slot labels
 * and the state's slotVoice and playable entries, and playSlot reads those entries back when a
 * slot is clicked. Mode timers belong to the practice frame, and their intervals pass through the
 * mode clock.
 */
#include "modes/PracticeScreen.h"

#include "engine/Grade.h"
#include "engine/RandomSource.h"
#include "modes/ModeClock.h"
#include "modes/ModeContext.h"
#include "modes/PracticeState.h"
#include "sound/RecordingPath.h"
#include "sound/SoundQueue.h"
#include "ui/Colors.h"
#include "ui/MenuOptions.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

QTimer* makeModeTimer(ModeContext& ctx, const char* name)
{
    // Because the practice frame is the parent, Qt deletes the timer with the frame, and findChild
    // can find it by the object name set next.
    auto* timer = new QTimer(ctx.c.fmeSpelling);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setTimerType(Qt::PreciseTimer);
    return timer;
}

void startModeTimer(const ModeContext& ctx, QTimer* timer, int ms)
{
    timer->start(ctx.clock.interval(ms));
}

void showOnPracticeScreen(ModeContext& ctx, std::initializer_list<QWidget*> shown)
{
    Controls& c = ctx.c;
    // Hidden first, so that a control losing the focus hands it to one that
    // stays, not to one that is about to go.
    for (QWidget* control : c.fmeSpelling->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The background image and the no-sound notice are never hidden here, even when they are
        // not listed.
        const bool window = control == c.Image1 || control == c.lblNoSound;
        if (!window && std::find(shown.begin(), shown.end(), control) == shown.end())
            control->hide();
    }
    c.fmeSetting->hide();
    for (QWidget* control : shown)
        control->show();
}

bool ComposeSet(ModeContext& ctx)
{
    const Controls& c = ctx.c;
    const engine::ComposedSet composed = engine::ComposeSet(readMenuOptions(c));
    const QString text1 = QString::fromStdString(composed.Text1);
    // The text is compared first, so an unchanged selection box is not touched.
    if (text1 != c.Text1->text())
        c.Text1->setText(text1);
    ctx.state.strSet = composed.strSet;
    // Returns true only when the composed set is not empty.
    return !composed.IsEmpty();
}

void BuildPool(ModeContext& ctx)
{
    ctx.c.txtAnswer->clear();
    ctx.state.boxes.BuildPool(ctx.state.strSet);
}

void ShowGrade(ModeContext& ctx)
{
    const engine::Grade grade = engine::gradeFor(ctx.state.boxes);
    QLabel* label = ctx.c.lblGrade;
    label->setText(QString::fromStdString(grade.caption));
    setTextColor(label, vbColor(grade.colour));
}

void showNoGrade(ModeContext& ctx)
{
    QLabel* label = ctx.c.lblGrade;
    label->setText(QString::fromLatin1(texts::noGrade));
    // The "-" is drawn in the window background colour, so it is there but cannot be seen.
    setTextColor(label, systemColor(SystemColor::WindowBackground));
    label->show();
}

Voice drawVoice(ModeContext& ctx)
{
    // If Option2 is checked, it wins over Option3.
    if (ctx.c.Option2->isChecked())
        return Voice::Male;
    if (ctx.c.Option3->isChecked())
        return Voice::Female;
    ctx.voices.reseed();
    // A draw of 0.37 gives Male, and a draw of exactly 0.5 gives Female.
    return ctx.voices.uniform() < 0.5 ? Voice::Male : Voice::Female;
}

void PlayCurrentItem(ModeContext& ctx)
{
    ctx.sound.PlayCurrentItem(QString::fromStdString(ctx.state.boxes.currentWav()),
                              ctx.state.voice);
}

void playSlot(ModeContext& ctx, int slot)
{
    // A click on a slot that is not marked playable plays nothing.
    if (!ctx.state.playable[slot])
        return;
    // The letter comes from the slot's current caption, played in the voice saved when the slot
    // was filled.
    ctx.sound.QueueSound(letterRecordingPath(ctx.c.Label5[slot]->text()),
                         ctx.state.slotVoice[slot]);
}

namespace
{

void setSlot(ClickLabel* slot, const QString& caption, quint32 colour, const QString& spoken)
{
    slot->setText(caption);
    setTextColor(slot, vbColor(colour));
    slot->setAccessibleName(spoken);
    slot->show();
}

} // namespace

void showJudgedSlot(ModeContext& ctx, int k, const QString& given, const QString& correct,
                    bool right)
{
    const Language language = ctx.language();
    // The slot and its correction slot, kAnswerSlots further on, both save the current voice, so a
    // later click on either repeats the letter in the voice it was asked in.
    ctx.state.slotVoice[k] = ctx.state.slotVoice[k + kAnswerSlots] = ctx.state.voice;
    if (right) {
        setSlot(ctx.c.Label5[k], given, kRightColour, texts::slotRight.in(language).arg(given));
        // A right answer leaves the correction slot as it was.
        return;
    }
    setSlot(ctx.c.Label5[k], given, kWrongColour,
            texts::slotWrong.in(language).arg(given, correct));
    // The correction keeps the colour the layout gives the small slots.
    ClickLabel* correction = ctx.c.Label5[k + kAnswerSlots];
    correction->setText(correct);
    correction->setAccessibleName(texts::slotCorrection.in(language).arg(correct));
    correction->show();
}

void showWaitingSlot(ModeContext& ctx, int k)
{
    ClickLabel* slot = ctx.c.Label5[k];
    ctx.state.slotVoice[k] = ctx.state.slotVoice[k + kAnswerSlots] = ctx.state.voice;
    // 0x000000 is black in the &HBBGGRR order.
    setSlot(slot, QStringLiteral("?"), 0x000000, texts::slotWaiting.in(ctx.language()));
    setSlotUnderline(slot, true);
}

void setSlotUnderline(ClickLabel* slot, bool underline)
{
    QFont font = slot->font();
    font.setUnderline(underline);
    slot->setFont(font);
}

void hideAllSlots(ModeContext& ctx)
{
    for (ClickLabel* slot : ctx.c.Label5)
        slot->hide();
}

void setSlotsPlayable(ModeContext& ctx, bool playable)
{
    // set() makes every slot playable and reset() makes none playable, and the hand pointer then
    // follows the same flag.
    if (playable)
        ctx.state.playable.set();
    else
        ctx.state.playable.reset();
    for (ClickLabel* slot : ctx.c.Label5)
        setHandPointer(slot, playable);
}
