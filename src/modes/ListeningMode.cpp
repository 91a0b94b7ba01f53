#include "modes/ListeningMode.h"

#include "engine/AsciiCase.h"
#include "modes/ModeContext.h"
#include "modes/PracticeScreen.h"
#include "modes/PracticeState.h"
#include "modes/PracticeView.h"

#include <string>

bool ListeningMode::start()
{
    if (!composePracticeSet(m_ctx))
        return false; // nothing to practise: the menu stays
    PracticeView& view = m_ctx.view;
    PracticeState& s = m_ctx.state;
    const Language language = view.language();

    // Slots keep their pointers: only NEXT makes them unplayable again.
    view.showOnly({ScreenPart::Prompt, ScreenPart::Loudspeaker});
    s.boxes.setWeights(engine::kListeningWeights);

    view.showGradeCaption(texts::gradeCaption.in(language));
    view.showNoGrade(); // no grade is seen before the first series ends

    view.setText(ScreenPart::Prompt, texts::listeningPrompt.in(language));
    view.setText(ScreenPart::RepeatButton, texts::repeat.in(language));

    m_seriesSlot = -1;
    view.clearSlotUnderlines();

    rebuildPool(m_ctx);
    presentNextItem();
    return true;
}

void ListeningMode::presentNextItem()
{
    engine::BoxScheduler& boxes = m_ctx.state.boxes;
    m_seriesSlot += 1;
    if (m_seriesSlot == kSeriesLength)
        m_seriesSlot = 0;

    boxes.drawItem(m_ctx.random);
    m_askedLetter = QString::fromStdString(boxes.currentLetter());
    m_ctx.state.voice = drawVoice(m_ctx);

    m_ctx.view.setShown(ScreenPart::Loudspeaker, true);
    playCurrentItem(m_ctx);
    m_awaitingAnswer = true;
}

void ListeningMode::answerKey(QChar& typed, KeyHolder holder)
{
    if (!m_awaitingAnswer)
        return;
    if (holder == KeyHolder::ExitButton)
        typed = QChar(engine::asciiUpper(typed.unicode()));
    m_ctx.state.typedAnswer = typed;
    m_awaitingAnswer = false;
    judgeAnswer();
}

void ListeningMode::judgeAnswer()
{
    PracticeState& s = m_ctx.state;
    engine::Verdict verdict = engine::Verdict::Right;
    std::string confused;
    QStringList announced;
    if (s.typedAnswer.compare(m_askedLetter, Qt::CaseInsensitive) == 0) {
        announced << showJudgedSlot(m_ctx, m_seriesSlot, m_askedLetter, m_askedLetter, true);
    } else {
        // The slot shows a wrong letter in upper case; digits stay as typed.
        if (!s.typedAnswer.isEmpty())
            s.typedAnswer = QChar(engine::asciiUpper(s.typedAnswer.front().unicode()));
        announced << showJudgedSlot(m_ctx, m_seriesSlot, s.typedAnswer, m_askedLetter, false);

        // The typed letter is moved down too, but only when it is practised.
        if (QString::fromStdString(s.practiceSet).contains(s.typedAnswer, Qt::CaseInsensitive))
            confused = s.typedAnswer.toStdString();
        verdict = engine::Verdict::Wrong;
    }
    s.boxes.judge(verdict, confused);
    // Whatever was typed counts as heard for the letter, practised or not.
    if (!s.typedAnswer.isEmpty() && !m_askedLetter.isEmpty())
        s.confusions.countAnswer(m_askedLetter.front().unicode(), s.typedAnswer.front().unicode());

    // Only a Listening series fills eleven slots, so the check screen after
    // the eleventh answer is Listening's alone: no other mode's verdict can
    // reach it, whatever slot this series stood at when it was left.
    if (m_seriesSlot == kLastSeriesSlot)
        announced << showCheckScreen();
    else
        presentNextItem(); // queued in the same handler that judged the key
    m_ctx.view.announce(joinAnnounced(announced));
}

QStringList ListeningMode::showCheckScreen()
{
    PracticeView& view = m_ctx.view;
    view.setShown(ScreenPart::Prompt, false);
    view.setShown(ScreenPart::Loudspeaker, false);
    view.setShown(ScreenPart::CheckPrompt, true);
    view.setShown(ScreenPart::RepeatButton, false);
    setSlotsPlayable(m_ctx, true);
    m_ctx.state.nextOwner = this;
    view.setShown(ScreenPart::NextButton, true);
    view.setFocus(ScreenPart::NextButton);
    return {texts::checkPrompt.in(view.language()), showGrade(m_ctx)};
}

void ListeningMode::next()
{
    PracticeView& view = m_ctx.view;
    view.setShown(ScreenPart::Prompt, true);
    view.setShown(ScreenPart::Loudspeaker, true);
    view.setShown(ScreenPart::CheckPrompt, false);
    view.setShown(ScreenPart::NextButton, false);
    m_seriesSlot = -1;
    view.hideSlots();
    setSlotsPlayable(m_ctx, false);
    presentNextItem();
}
