#include "modes/ListeningMode.h"

#include "engine/RandomSource.h"
#include "modes/ModeContext.h"
#include "modes/PracticeScreen.h"
#include "modes/PracticeState.h"
#include "ui/Widgets.h"

#include <QLineEdit>

#include <string>

bool ListeningMode::start()
{
    if (!ComposeSet(m_ctx))
        return false; // nothing to practise: the menu stays
    Controls& c = m_ctx.c;
    PracticeState& s = m_ctx.state;
    const Language language = m_ctx.language();

    s.intMode = PracticeMode::Listening;
    // Slots keep their pointers: only NEXT makes them unplayable again.
    showOnPracticeScreen(m_ctx, {c.Label9, c.Image10});
    s.boxes.setWeights(engine::kListeningWeights);

    c.Label3_12->setText(texts::gradeCaption.in(language));
    c.Label3_12->show();
    showNoGrade(m_ctx); // no grade is seen before the first series ends

    c.Label9->setText(texts::listeningPrompt.in(language));
    c.Command5->setText(texts::repeat.in(language));

    m_intSlot = -1;
    for (ClickLabel* slot : c.Label5)
        setSlotUnderline(slot, false);

    BuildPool(m_ctx);
    NextListeningItem();
    return true;
}

void ListeningMode::NextListeningItem()
{
    engine::BoxScheduler& boxes = m_ctx.state.boxes;
    m_intSlot += 1;
    if (m_intSlot == kSeriesLength)
        m_intSlot = 0;

    m_ctx.random.reseed();
    boxes.PickItem(m_ctx.random);
    boxes.intLastItem = boxes.currentItem();
    m_strCorrect = QString::fromStdString(boxes.currentLetter());
    m_ctx.state.voice = drawVoice(m_ctx);

    m_ctx.c.Image10->show();
    PlayCurrentItem(m_ctx);
    m_blnAwaiting = true;
}

void ListeningMode::answerKey(QChar& typed, KeyHolder holder)
{
    if (!m_blnAwaiting)
        return;
    if (holder == KeyHolder::ExitButton)
        typed = upperCaseKey(typed);
    m_ctx.state.strTyped = typed;
    m_blnAwaiting = false;
    CheckListeningAnswer();
}

void ListeningMode::CheckListeningAnswer()
{
    PracticeState& s = m_ctx.state;
    int verdict = engine::kVerdictRight;
    std::string confused;
    if (s.strTyped.compare(m_strCorrect, Qt::CaseInsensitive) == 0) {
        showJudgedSlot(m_ctx, m_intSlot, m_strCorrect, m_strCorrect, true);
    } else {
        // The slot shows a wrong letter in upper case; digits stay as typed.
        if (!s.strTyped.isEmpty())
            s.strTyped = upperCaseKey(s.strTyped.front());
        showJudgedSlot(m_ctx, m_intSlot, s.strTyped, m_strCorrect, false);

        // The typed letter is moved down too, but only when it is practised.
        if (QString::fromStdString(s.strSet).contains(s.strTyped, Qt::CaseInsensitive))
            confused = s.strTyped.toStdString();
        verdict = engine::kVerdictWrong;
    }
    s.boxes.judge(verdict, confused);

    // Only a Listening series fills eleven slots, so the check screen after
    // the eleventh answer is Listening's alone: no other mode's verdict can
    // reach it, whatever slot this series stood at when it was left.
    if (m_intSlot == kLastSeriesSlot)
        showCheckScreen();
    else
        NextListeningItem(); // queued in the same handler that judged the key
}

void ListeningMode::showCheckScreen()
{
    Controls& c = m_ctx.c;
    c.Label9->hide();
    c.Image10->hide();
    c.Label10->show();
    c.Command5->hide();
    setSlotsPlayable(m_ctx, true);
    m_ctx.state.nextOwner = PracticeMode::Listening;
    c.lblNext->show();
    c.lblNext->setFocus();
    ShowGrade(m_ctx);
}

void ListeningMode::next()
{
    Controls& c = m_ctx.c;
    c.Label9->show();
    c.Image10->show();
    c.Label10->hide();
    c.lblNext->hide();
    m_intSlot = -1;
    hideAllSlots(m_ctx);
    setSlotsPlayable(m_ctx, false);
    NextListeningItem();
}
