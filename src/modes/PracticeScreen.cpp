#include "modes/PracticeScreen.h"

#include "engine/Grade.h"
#include "modes/ModeContext.h"
#include "modes/PracticeState.h"
#include "sound/RecordingPath.h"
#include "sound/SoundQueue.h"
#include "ui/Colors.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QTimer>

QTimer* MakeModeTimer(ModeContext& ctx, const char* name)
{
    auto* timer = new QTimer(ctx.c.fmeSpelling);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setTimerType(Qt::PreciseTimer);
    return timer;
}

bool ComposeSet(ModeContext& ctx)
{
    const Controls& c = ctx.c;
    engine::MenuOptions options;
    options.chkLet = c.chkLet->isChecked();
    options.chkNum = c.chkNum->isChecked();
    options.chkProb = c.chkProb->isChecked();
    options.chkAEI = c.chkAEI->isChecked();
    options.chkGHJ = c.chkGHJ->isChecked();
    options.chkCS = c.chkCS->isChecked();
    options.chkYVWUQ = c.chkYVWUQ->isChecked();
    options.Check1 = c.Check1->isChecked();
    options.Text1 = c.Text1->text().toStdString();

    const engine::ComposedSet composed = engine::ComposeSet(options);
    const QString text1 = QString::fromStdString(composed.Text1);
    if (text1 != c.Text1->text())
        c.Text1->setText(text1);
    ctx.state.strSet = composed.strSet;
    return !composed.IsEmpty();
}

void BuildPool(ModeContext& ctx)
{
    ctx.c.txtAnswer->clear();
    ctx.state.boxes.BuildPool(ctx.state.strSet);
}

void ShowGrade(ModeContext& ctx)
{
    const engine::Grade grade = engine::GradeFor(ctx.state.boxes);
    QLabel* label = ctx.c.lblGrade;
    label->setText(QString::fromStdString(grade.caption));
    setTextColor(label, vbColor(grade.colour));
}

void ShowNoGrade(ModeContext& ctx)
{
    QLabel* label = ctx.c.lblGrade;
    label->setText(QString::fromLatin1(texts::noGrade));
    setTextColor(label, systemColor(SystemColor::WindowBackground));
    label->show();
}

void ShowLoudspeakerOnly(ModeContext& ctx)
{
    Controls& c = ctx.c;
    c.Command6->hide();
    c.Command7->hide();
    c.Image10->show();
    c.Label10->hide();
    c.lblNext->hide();
}

void PlayCurrentItem(ModeContext& ctx)
{
    ctx.sound.PlayCurrentItem(QString::fromStdString(ctx.state.boxes.CurrentWav()));
}

void PlaySlot(ModeContext& ctx, int slot)
{
    ClickLabel* label = ctx.c.Label5[slot];
    if (!hasHandPointer(label))
        return;
    ctx.sound.QueueSound(LetterRecordingPath(label->text()));
}

void SetSlot(ClickLabel* slot, const QString& caption, quint32 colour)
{
    slot->setText(caption);
    setTextColor(slot, vbColor(colour));
}

void SetSlotUnderline(ClickLabel* slot, bool underline)
{
    QFont font = slot->font();
    font.setUnderline(underline);
    slot->setFont(font);
}

void HideAllSlots(ModeContext& ctx)
{
    for (ClickLabel* slot : ctx.c.Label5)
        slot->hide();
}

void SetSlotPointers(ModeContext& ctx, bool hand)
{
    for (ClickLabel* slot : ctx.c.Label5)
        setHandPointer(slot, hand);
}
