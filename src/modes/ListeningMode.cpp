#include "modes/ListeningMode.h"

#include "engine/AsciiCase.h"
#include "engine/Grade.h"
#include "modes/ModeContext.h"
#include "modes/ModeSteps.h"
#include "modes/PracticeLog.h"
#include "modes/PracticeRun.h"
#include "modes/PracticeView.h"

#include <string>

namespace
{

constexpr char kModeKey[] = "listening";

} // namespace

ListeningMode::ListeningMode(ModeContext& context)
    : Mode(context), m_response(context.sound, context.clock)
{
}

bool ListeningMode::start()
{
    if (!composePracticeSet(m_ctx))
        return false; // nothing to practise: the menu stays
    PracticeView& view = m_ctx.view;
    const Language language = view.language();

    view.beginPractice(PracticeScreenKind::ByKey);
    m_ctx.state.boxes.setWeights(engine::kListeningWeights);

    view.showGradeCaption(texts::gradeCaption.in(language));
    view.showNoGrade(); // no grade is seen before the first series ends

    view.showText(ScreenText::Prompt, texts::listeningPrompt.in(language));
    view.showText(ScreenText::RepeatCaption, texts::repeat.in(language));

    m_seriesSlot = -1;
    m_onCheckScreen = false;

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

    m_ctx.view.askByEar();
    m_response.itemAsked(m_askedLetter);
    playCurrentItem(m_ctx);
    m_awaitingAnswer = true;
}

QChar ListeningMode::answerKey(QChar typed, KeySource holder)
{
    if (!m_awaitingAnswer)
        return typed;
    if (holder == KeySource::ExitButton)
        typed = QChar(engine::asciiUpper(typed.unicode()));
    m_ctx.state.typedAnswer = typed;
    m_awaitingAnswer = false;
    judgeAnswer();
    return typed;
}

void ListeningMode::replay(ReplayControl from)
{
    // The replay keys stand for the loudspeaker, which the check screen hides.
    if (from == ReplayControl::Key && !m_onCheckScreen)
        from = ReplayControl::Loudspeaker;
    Mode::replay(from);
}

void ListeningMode::judgeAnswer()
{
    const ResponseClock::Response response = m_response.answeredNow();
    PracticeRun& run = m_ctx.state;
    engine::Verdict verdict = engine::Verdict::Right;
    std::string confused;
    QStringList announced;
    QString& typed = run.typedAnswer;
    if (typed.compare(m_askedLetter, Qt::CaseInsensitive) == 0) {
        announced << showJudgedSlot(m_ctx, m_seriesSlot, m_askedLetter, m_askedLetter, true);
    } else {
        // The slot shows a wrong letter in upper case; digits stay as typed.
        if (!typed.isEmpty())
            typed = QChar(engine::asciiUpper(typed.front().unicode()));
        announced << showJudgedSlot(m_ctx, m_seriesSlot, typed, m_askedLetter, false);

        // The typed letter is moved down too, but only when it is practised.
        if (QString::fromStdString(run.practiceSet).contains(typed, Qt::CaseInsensitive))
            confused = typed.toStdString();
        verdict = engine::Verdict::Wrong;
    }
    run.boxes.judge(verdict, confused);
    // Whatever was typed counts as heard for the letter, practised or not.
    if (!typed.isEmpty() && !m_askedLetter.isEmpty())
        run.confusions.countAnswer(m_askedLetter.front().unicode(), typed.front().unicode());

    AnsweredItem answer{.mode = QString::fromLatin1(kModeKey),
                        .asked = m_askedLetter,
                        .given = typed.toUpper(),
                        .right = verdict == engine::Verdict::Right,
                        .voice = response.heard ? std::optional(run.voice) : std::nullopt,
                        .responseMs = response.ms,
                        .counted = typed.isEmpty() ? AnswerCount::Nothing : AnswerCount::Heard};
    noteBox(m_ctx, answer, m_askedLetter);
    if (!confused.empty())
        noteBox(m_ctx, answer, typed);

    // Only a Listening series fills eleven slots, so the check screen after
    // the eleventh answer is Listening's alone: no other mode's verdict can
    // reach it, whatever slot this series stood at when it was left.
    const bool seriesEnds = m_seriesSlot == kLastSeriesSlot;
    if (seriesEnds)
        announced << showCheckScreen();
    else
        presentNextItem(); // queued in the same handler that judged the key
    // Kept once the next item's sound is queued, never on its way.
    m_ctx.log.answered(answer);
    if (seriesEnds)
        m_ctx.log.seriesEnded(QString::fromLatin1(kModeKey),
                              QString::fromStdString(engine::gradeFor(run.boxes).caption));
    m_ctx.view.announce(joinAnnounced(announced));
}

QStringList ListeningMode::showCheckScreen()
{
    PracticeView& view = m_ctx.view;
    m_onCheckScreen = true;
    makeSlotsPlayable(m_ctx);
    m_ctx.state.nextOwner = this;
    view.showCheckScreen();
    return {texts::checkPrompt.in(view.language()), showGrade(m_ctx)};
}

void ListeningMode::next()
{
    m_onCheckScreen = false;
    m_seriesSlot = -1;
    clearAnswers(m_ctx);
    presentNextItem();
}
