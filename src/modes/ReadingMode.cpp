#include "modes/ReadingMode.h"

#include "modes/ModeContext.h"
#include "modes/PracticeScreen.h"
#include "modes/PracticeState.h"
#include "modes/PracticeView.h"

#include <QTimer>

#include <string>

namespace
{

constexpr int kHearAfterMs = 1000;
constexpr int kNextAfterMs = 200;

} // namespace

ReadingMode::ReadingMode(ModeContext& context)
    : Mode(context), m_revealTimer(makeModeTimer(context, "revealTimer")),
      m_nextLetterTimer(makeModeTimer(context, "nextLetterTimer"))
{
    for (QTimer* timer : {m_revealTimer, m_nextLetterTimer})
        timer->setSingleShot(true);
    QObject::connect(m_revealTimer, &QTimer::timeout, m_revealTimer, [this] { offerVerdict(); });
    QObject::connect(m_nextLetterTimer, &QTimer::timeout, m_nextLetterTimer, [this] {
        m_nextLetterTimer->stop();
        showNextLetter();
    });
    m_ctx.view.onPressed(ScreenPart::CorrectButton, [this] { judge(engine::Verdict::Right); });
    m_ctx.view.onPressed(ScreenPart::WrongButton, [this] { judge(engine::Verdict::Wrong); });
}

void ReadingMode::replay(ReplayControl)
{
    playCurrentItem(m_ctx);
}

bool ReadingMode::start()
{
    if (!composePracticeSet(m_ctx))
        return false; // nothing to practise: the menu stays
    PracticeView& view = m_ctx.view;
    const Language language = view.language();

    m_ctx.state.boxes.setWeights(engine::kReadingWeights);
    view.showOnly({ScreenPart::Prompt});

    view.showGradeCaption(texts::gradeCaption.in(language));
    view.showNoGrade(); // no grade is seen before the first verdict

    view.setText(ScreenPart::Prompt, texts::readingPrompt.in(language));
    view.setText(ScreenPart::CorrectButton, texts::correct.in(language));
    view.setText(ScreenPart::WrongButton, texts::wrong.in(language));

    rebuildPool(m_ctx);
    startModeTimer(m_ctx, m_nextLetterTimer, kNextAfterMs);
    return true;
}

void ReadingMode::showNextLetter()
{
    engine::BoxScheduler& boxes = m_ctx.state.boxes;
    boxes.drawItem(m_ctx.random);
    m_ctx.state.voice = drawVoice(m_ctx);
    const std::string& letter = boxes.currentLetter();
    m_shownLetter = letter.empty() ? 0 : static_cast<unsigned char>(letter.front());
    m_ctx.view.setText(ScreenPart::LargeLetter, QString::fromStdString(letter));
    startModeTimer(m_ctx, m_revealTimer, kHearAfterMs);
    m_ctx.view.setShown(ScreenPart::LargeLetter, true);
}

void ReadingMode::offerVerdict()
{
    m_revealTimer->stop();
    // Queued now, heard once this tick has returned: the buttons are on
    // screen before the letter sounds.
    playCurrentItem(m_ctx);
    m_ctx.view.setShown(ScreenPart::CorrectButton, true);
    m_ctx.view.setShown(ScreenPart::WrongButton, true);
    // The keyboard judges too: Enter or Space on Correct, or Tab to Wrong.
    m_ctx.view.setFocus(ScreenPart::CorrectButton);
}

void ReadingMode::judge(engine::Verdict verdict)
{
    PracticeView& view = m_ctx.view;
    view.setShown(ScreenPart::LargeLetter, false);
    view.setShown(ScreenPart::WrongButton, false);
    view.setShown(ScreenPart::CorrectButton, false);
    m_ctx.state.boxes.judge(verdict); // a reading has no confused letter
    m_ctx.state.confusions.countReading(m_shownLetter, verdict == engine::Verdict::Right);
    view.announce(showGrade(m_ctx));
    startModeTimer(m_ctx, m_nextLetterTimer, kNextAfterMs);
}
