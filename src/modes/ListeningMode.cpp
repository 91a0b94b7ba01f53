#include "modes/ListeningMode.h"

#include "engine/RandomSource.h"
#include "modes/ModeContext.h"
#include "modes/PracticeScreen.h"
#include "modes/PracticeState.h"
#include "ui/Widgets.h"

#include <QFrame>
#include <QLineEdit>

bool ListeningMode::Start()
{
    if (!ComposeSet(ctx))
        return false; // nothing to practise: the menu stays
    Controls& c = ctx.c;
    PracticeState& s = ctx.state;
    const Language language = ctx.language();

    s.intMode = PracticeMode::Listening;
    c.cmdOK->hide();
    c.fmeSetting->hide();
    c.lblLetter->hide();
    c.Label12->hide();
    c.txtAnswer->hide();
    s.boxes.SetWeights(engine::kListeningWeights);

    c.Label3_12->setText(texts::gradeCaption.in(language));
    c.Label3_12->show();
    ShowNoGrade(ctx); // no grade is seen before the first series ends

    c.Label9->setText(texts::listeningPrompt.in(language));
    c.Label9->show();
    c.Command5->setText(texts::repeat.in(language));

    ShowLoudspeakerOnly(ctx);

    // Slots keep their pointers: only NEXT makes them unplayable again.
    s.intSlot = -1;
    for (ClickLabel* slot : c.Label5) {
        slot->hide();
        SetSlotUnderline(slot, false);
    }

    BuildPool(ctx);
    NextListeningItem();
    return true;
}

void ListeningMode::NextListeningItem()
{
    ctx.state.boxes.intVerdict = 0;
    PresentListeningItem();
}

void ListeningMode::PresentListeningItem()
{
    PracticeState& s = ctx.state;
    s.intSlot += 1;
    if (s.intSlot == kSeriesLength)
        s.intSlot = 0;

    ctx.random.Reseed();
    s.boxes.PickItem(ctx.random);
    s.boxes.intLastItem = s.boxes.CurrentItem();
    strCorrect_ = QString::fromStdString(s.boxes.CurrentLetter());

    ctx.c.Image10->show();
    PlayCurrentItem(ctx);
    blnAwaiting_ = true;
}

void ListeningMode::AnswerKey(QChar& typed, KeyHolder holder)
{
    if (!blnAwaiting_)
        return;
    if (holder == KeyHolder::ExitButton)
        typed = UpperCaseKey(typed);
    ctx.state.strTyped = typed;
    blnAwaiting_ = false;
    CheckListeningAnswer();
}

void ListeningMode::CheckListeningAnswer()
{
    Controls& c = ctx.c;
    PracticeState& s = ctx.state;
    s.boxes.strConfused.clear();

    ClickLabel* answer = c.Label5[s.intSlot];
    if (s.strTyped.compare(strCorrect_, Qt::CaseInsensitive) == 0) {
        SetSlot(answer, strCorrect_, kRightColour);
        answer->show();
        s.boxes.intVerdict = engine::kVerdictRight;
    } else {
        // The slot shows a wrong letter in upper case; digits stay as typed.
        if (!s.strTyped.isEmpty())
            s.strTyped = UpperCaseKey(s.strTyped.front());

        ClickLabel* correction = c.Label5[s.intSlot + kAnswerSlots];
        correction->setText(strCorrect_);
        SetSlot(answer, s.strTyped, kWrongColour);
        answer->show();

        // The typed letter is moved down too, but only when it is practised.
        const QString set = QString::fromStdString(s.strSet);
        s.boxes.strConfused = set.contains(s.strTyped, Qt::CaseInsensitive)
                                  ? s.strTyped.toStdString()
                                  : std::string();
        s.boxes.intVerdict = engine::kVerdictWrong;
        correction->show();
    }
    ctx.ApplyVerdict();
}

void ListeningMode::ContinueAfterVerdict()
{
    // The check screen after the eleventh answer comes from the owner, which
    // shows it whatever mode runs; here only the next item follows.
    NextListeningItem();
}

void ListeningMode::ShowCheckScreen()
{
    Controls& c = ctx.c;
    c.Label9->hide();
    c.Image10->hide();
    c.Label10->show();
    c.Command5->hide();
    SetSlotPointers(ctx, true);
    c.lblNext->show();
    c.lblNext->setFocus();
    ShowGrade(ctx);
}

void ListeningMode::Next()
{
    Controls& c = ctx.c;
    c.Label9->show();
    c.Image10->show();
    c.Label10->hide();
    c.lblNext->hide();
    ctx.state.intSlot = -1;
    HideAllSlots(ctx);
    SetSlotPointers(ctx, false);
    NextListeningItem();
}
