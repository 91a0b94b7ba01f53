#include "modes/ListeningMode.h"

#include "engine/RandomSource.h"
#include "modes/ModeContext.h"
#include "modes/Practice.h"
#include "modes/PracticeState.h"
#include "shell/Colors.h"
#include "shell/Widgets.h"

#include <QFrame>
#include <QLineEdit>

namespace
{

constexpr int kSlotsPerSeries = 11;
constexpr quint32 kRightColour = 0xC000;
constexpr quint32 kWrongColour = 0xFF;

void setSlot(ClickLabel* slot, const QString& caption, quint32 colour)
{
    slot->setText(caption);
    setTextColor(slot, vbColor(colour));
}

} // namespace

void ListeningMode::Start()
{
    if (!ComposeSet(ctx))
        return; // nothing to practise: the menu stays
    Controls& c = ctx.c;
    PracticeState& s = ctx.state;
    const Language language = ctx.language();

    s.intMode = kListening;
    c.cmdOK->hide();
    c.fmeSetting->hide();
    c.lblLetter->hide();
    c.Label12->hide();
    c.txtAnswer->hide();
    s.boxes.SetWeights(engine::kListeningWeights);

    c.Label3_12->setText(texts::gradeCaption.in(language));
    c.Label3_12->show();
    // No grade is seen before the first series ends.
    c.lblGrade->setText(QString::fromLatin1(texts::noGrade));
    setTextColor(c.lblGrade, systemColor(SystemColor::WindowBackground));
    c.lblGrade->show();

    c.Label9->setText(texts::listeningPrompt.in(language));
    c.Label9->show();
    c.Command5->setText(texts::repeat.in(language));

    c.Command6->hide();
    c.Command7->hide();
    c.Image10->show();
    c.Label10->hide();
    c.lblNext->hide();

    // Slots keep their pointers: only NEXT makes them unplayable again.
    s.intSlot = -1;
    for (ClickLabel* slot : c.Label5) {
        slot->hide();
        QFont font = slot->font();
        font.setUnderline(false);
        slot->setFont(font);
    }

    BuildPool(ctx);
    NextListeningItem();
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
    if (s.intSlot == kSlotsPerSeries)
        s.intSlot = 0;

    ctx.random.Reseed();
    s.boxes.PickItem(ctx.random);
    s.boxes.intLastItem = s.boxes.CurrentItem();
    s.strCorrect = QString::fromStdString(s.boxes.CurrentLetter());

    ctx.c.Image10->show();
    PlayCurrentItem(ctx);
    s.blnAwaiting = true;
}

void ListeningMode::CheckListeningAnswer()
{
    Controls& c = ctx.c;
    PracticeState& s = ctx.state;
    s.boxes.strConfused.clear();

    ClickLabel* answer = c.Label5[s.intSlot];
    if (s.strTyped.compare(s.strCorrect, Qt::CaseInsensitive) == 0) {
        setSlot(answer, s.strCorrect, kRightColour);
        answer->show();
        s.boxes.intVerdict = engine::kVerdictRight;
    } else {
        // The slot shows a wrong letter in upper case; digits stay as typed.
        const QChar typed = s.strTyped.isEmpty() ? QChar() : s.strTyped.front();
        if (typed >= QLatin1Char('a') && typed <= QLatin1Char('z'))
            s.strTyped = typed.toUpper();

        ClickLabel* correction = c.Label5[s.intSlot + kSlotsPerSeries];
        correction->setText(s.strCorrect);
        setSlot(answer, s.strTyped, kWrongColour);
        answer->show();

        // The typed letter is moved down too, but only when it is practised.
        const QString set = QString::fromStdString(s.strSet);
        s.boxes.strConfused = set.contains(s.strTyped, Qt::CaseInsensitive)
                                  ? s.strTyped.toStdString()
                                  : std::string();
        s.boxes.intVerdict = engine::kVerdictWrong;
        correction->show();
    }
    ctx.applyVerdict();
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

void ListeningMode::Replay()
{
    PlayCurrentItem(ctx);
}
