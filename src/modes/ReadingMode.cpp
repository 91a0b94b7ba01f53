#include "modes/ReadingMode.h"

#include "modes/ModeContext.h"
#include "modes/ModeSteps.h"
#include "modes/PracticeLog.h"
#include "modes/PracticeRun.h"
#include "modes/PracticeView.h"

#include <QTimer>

#include <algorithm>
#include <string>

namespace
{

constexpr int kHearAfterMs = 1000;
constexpr int kNextAfterMs = 200;

constexpr char kModeKey[] = "reading";

} // namespace

ReadingMode::ReadingMode(ModeContext& context)
    : Mode(context), m_revealTimer(makeModeTimer(context, "revealTimer")),
      m_nextLetterTimer(makeModeTimer(context, "nextLetterTimer")),
      m_speechTimer(makeModeTimer(context, "readingSpeechTimer")),
      m_response(context.sound, context.clock)
{
    for (QTimer* timer : {m_revealTimer, m_nextLetterTimer, m_speechTimer})
        timer->setSingleShot(true);
    QObject::connect(m_speechTimer, &QTimer::timeout, m_speechTimer, [this] {
        m_speechTimer->stop();
        playCurrentItem(m_ctx);
    });
    QObject::connect(m_revealTimer, &QTimer::timeout, m_revealTimer, [this] { offerVerdict(); });
    QObject::connect(m_nextLetterTimer, &QTimer::timeout, m_nextLetterTimer, [this] {
        m_nextLetterTimer->stop();
        showNextLetter();
    });
}

void ReadingMode::replay(ReplayControl from)
{
    // The replay keys play the letter only while it is on screen; a letter
    // shown alone has no gaps to lengthen.
    if ((from == ReplayControl::Key && !m_letterShown) || from == ReplayControl::SlowKey)
        return;
    playCurrentItem(m_ctx);
}

void ReadingMode::verdictPressed(VerdictButton button)
{
    judge(button == VerdictButton::Correct ? engine::Verdict::Right : engine::Verdict::Wrong);
}

bool ReadingMode::start()
{
    if (!composePracticeSet(m_ctx))
        return false; // nothing to practise: the menu stays
    PracticeView& view = m_ctx.view;
    const Language language = view.language();

    m_ctx.state.boxes.setWeights(engine::kReadingWeights);
    view.beginPractice(PracticeScreenKind::ReadAloud);
    m_letterShown = false;
    m_judged = 0;
    m_judgedRight = 0;

    view.showGradeCaption(texts::gradeCaption.in(language));
    view.showNoGrade(); // no grade is seen before the first verdict

    view.showText(ScreenText::Prompt, texts::readingPrompt.in(language));
    view.showText(ScreenText::CorrectCaption, texts::correct.in(language));
    view.showText(ScreenText::WrongCaption, texts::wrong.in(language));

    rebuildPool(m_ctx);
    startModeTimer(m_ctx, m_nextLetterTimer, kNextAfterMs);
    return true;
}

void ReadingMode::showNextLetter()
{
    engine::BoxScheduler& boxes = m_ctx.state.boxes;
    boxes.drawItem(m_ctx.random);
    m_ctx.state.voice = m_shownVoice = drawVoice(m_ctx);
    const std::string& letter = boxes.currentLetter();
    m_shownLetter = letter.empty() ? 0 : static_cast<unsigned char>(letter.front());
    startModeTimer(m_ctx, m_revealTimer, kHearAfterMs);
    m_letterShown = true;
    m_ctx.view.showLetterToRead(QString::fromStdString(letter));
    m_response.itemShown(QString::fromStdString(letter));
}

void ReadingMode::offerVerdict()
{
    m_revealTimer->stop();
    // The keyboard judges too: Enter or Space on Correct, or Tab to Wrong.
    m_ctx.state.verdictOwner = this;
    if (const int pause = m_ctx.view.speechPause(); pause > 0) {
        // A screen reader names Correct, which takes the keyboard, before
        // the letter sounds.
        m_ctx.view.offerReadingVerdict();
        startModeTimer(m_ctx, m_speechTimer, pause);
        return;
    }
    // Queued now, heard once this tick has returned: the buttons are on
    // screen before the letter sounds.
    playCurrentItem(m_ctx);
    m_ctx.view.offerReadingVerdict();
}

void ReadingMode::judge(engine::Verdict verdict)
{
    const ResponseClock::Response response = m_response.answeredNow();
    PracticeView& view = m_ctx.view;
    const bool right = verdict == engine::Verdict::Right;
    m_letterShown = false;
    m_speechTimer->stop(); // a letter judged before it was heard is not heard after
    view.clearLetterToRead();
    m_ctx.state.boxes.judge(verdict); // a reading has no confused letter
    m_ctx.state.confusions.countReading(m_shownLetter, right);
    m_judged += 1;
    m_judgedRight += right ? 1 : 0;
    const QString score = showSeriesScore(m_ctx, m_judgedRight, m_judged);
    view.announce(joinAnnounced({score, showGrade(m_ctx)}));
    // The next letter follows once a screen reader has said the verdict.
    startModeTimer(m_ctx, m_nextLetterTimer, std::max(kNextAfterMs, view.speechPause()));

    const QString letter = QString::fromUcs4(&m_shownLetter, 1).toUpper();
    AnsweredItem answer{.mode = QString::fromLatin1(kModeKey),
                        .asked = letter,
                        .right = right,
                        .voice = response.heard ? std::optional(m_shownVoice) : std::nullopt,
                        .responseMs = response.ms,
                        .counted = AnswerCount::Read};
    noteBox(m_ctx, answer, letter);
    m_ctx.log.answered(answer);
}
