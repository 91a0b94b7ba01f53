#include "modes/ReadingMode.h"

#include "engine/RandomSource.h"
#include "modes/ModeContext.h"
#include "modes/PracticeScreen.h"
#include "modes/PracticeState.h"
#include "ui/Widgets.h"

#include <QTimer>

namespace
{

constexpr int kHearAfterMs = 1000;
constexpr int kNextAfterMs = 200;

} // namespace

ReadingMode::ReadingMode(ModeContext& context)
    : Mode(context), m_timer1(makeModeTimer(context, "Timer1")),
      m_timer2(makeModeTimer(context, "Timer2"))
{
    for (QTimer* timer : {m_timer1, m_timer2})
        timer->setSingleShot(true);
    Controls& c = m_ctx.c;
    QObject::connect(m_timer1, &QTimer::timeout, m_timer1, [this] { offerVerdict(); });
    QObject::connect(m_timer2, &QTimer::timeout, m_timer2, [this] {
        m_timer2->stop();
        NextReadingItem();
    });
    QObject::connect(c.Command6, &QAbstractButton::clicked, c.Command6,
                     [this] { judge(engine::kVerdictRight); });
    QObject::connect(c.Command7, &QAbstractButton::clicked, c.Command7,
                     [this] { judge(engine::kVerdictWrong); });
}

void ReadingMode::replay(ReplayControl)
{
    PlayCurrentItem(m_ctx);
}

bool ReadingMode::start()
{
    if (!ComposeSet(m_ctx))
        return false; // nothing to practise: the menu stays
    Controls& c = m_ctx.c;
    PracticeState& s = m_ctx.state;
    const Language language = m_ctx.language();

    s.intMode = PracticeMode::Reading;
    s.boxes.setWeights(engine::kReadingWeights);
    showOnPracticeScreen(m_ctx, {c.Label9});

    c.Label3_12->setText(texts::gradeCaption.in(language));
    c.Label3_12->show();
    showNoGrade(m_ctx); // no grade is seen before the first verdict

    c.Label9->setText(texts::readingPrompt.in(language));
    c.Command6->setText(texts::correct.in(language));
    c.Command7->setText(texts::wrong.in(language));

    BuildPool(m_ctx);
    startModeTimer(m_ctx, m_timer2, kNextAfterMs);
    return true;
}

void ReadingMode::NextReadingItem()
{
    engine::BoxScheduler& boxes = m_ctx.state.boxes;
    m_ctx.random.reseed();
    boxes.PickItem(m_ctx.random);
    m_ctx.state.voice = drawVoice(m_ctx);
    m_ctx.c.lblLetter->setText(QString::fromStdString(boxes.currentLetter()));
    startModeTimer(m_ctx, m_timer1, kHearAfterMs);
    m_ctx.c.lblLetter->show();
    boxes.intLastItem = boxes.currentItem();
}

void ReadingMode::offerVerdict()
{
    m_timer1->stop();
    // Queued now, heard once this tick has returned: the buttons are on
    // screen before the letter sounds.
    PlayCurrentItem(m_ctx);
    m_ctx.c.Command6->show();
    m_ctx.c.Command7->show();
    // The keyboard judges too: Enter or Space on Correct, or Tab to Wrong.
    m_ctx.c.Command6->setFocus();
}

void ReadingMode::judge(int verdict)
{
    Controls& c = m_ctx.c;
    c.lblLetter->hide();
    c.Command7->hide();
    c.Command6->hide();
    m_ctx.state.boxes.judge(verdict); // a reading has no confused letter
    ShowGrade(m_ctx);
    startModeTimer(m_ctx, m_timer2, kNextAfterMs);
}
