#include "modes/ReadingMode.h"

#include "engine/RandomSource.h"
#include "modes/ModeContext.h"
#include "modes/PracticeScreen.h"
#include "modes/PracticeState.h"
#include "ui/Widgets.h"

#include <QFrame>
#include <QLineEdit>
#include <QTimer>

namespace
{

constexpr int kHearAfterMs = 1000;
constexpr int kNextAfterMs = 200;

} // namespace

ReadingMode::ReadingMode(ModeContext& context)
    : Mode(context), timer1_(MakeModeTimer(context, "Timer1")),
      timer2_(MakeModeTimer(context, "Timer2"))
{
    for (QTimer* timer : {timer1_, timer2_})
        timer->setSingleShot(true);
    timer1_->setInterval(kHearAfterMs);
    timer2_->setInterval(kNextAfterMs);
    Controls& c = ctx.c;
    QObject::connect(timer1_, &QTimer::timeout, timer1_, [this] { OfferVerdict(); });
    QObject::connect(timer2_, &QTimer::timeout, timer2_, [this] {
        timer2_->stop();
        NextReadingItem();
    });
    QObject::connect(c.Command6, &QAbstractButton::clicked, c.Command6,
                     [this] { Judge(engine::kVerdictRight); });
    QObject::connect(c.Command7, &QAbstractButton::clicked, c.Command7,
                     [this] { Judge(engine::kVerdictWrong); });
    // A click on the letter plays it again at once; the timer still plays it
    // at its tick.
    QObject::connect(c.lblLetter, &ClickLabel::clicked, c.lblLetter, [this] {
        if (ctx.state.intMode == PracticeMode::Reading)
            PlayCurrentItem(ctx);
    });
}

bool ReadingMode::Start()
{
    if (!ComposeSet(ctx))
        return false; // nothing to practise: the menu stays
    Controls& c = ctx.c;
    PracticeState& s = ctx.state;
    const Language language = ctx.language();

    c.cmdOK->hide();
    s.intMode = PracticeMode::Reading;
    s.boxes.SetWeights(engine::kReadingWeights);
    c.fmeSetting->hide();

    c.Label3_12->setText(texts::gradeCaption.in(language));
    c.Label3_12->show();
    c.Label12->hide();
    c.txtAnswer->hide();
    c.lblLetter->hide();
    ShowNoGrade(ctx); // no grade is seen before the first verdict

    c.Label9->setText(texts::readingPrompt.in(language));
    c.Label9->show();
    c.Image10->hide();
    c.Label10->hide();
    c.Command5->hide();
    c.Command6->hide();
    c.Command6->setText(texts::correct.in(language));
    c.Command7->hide();
    c.Command7->setText(texts::wrong.in(language));

    c.lblNext->hide();
    // No series here: ApplyVerdict must never take the check-screen branch.
    s.intSlot = -1;
    HideAllSlots(ctx);

    BuildPool(ctx);
    timer2_->start();
    return true;
}

void ReadingMode::NextReadingItem()
{
    ctx.state.boxes.intVerdict = 0;
    PresentReadingItem();
}

void ReadingMode::PresentReadingItem()
{
    engine::BoxScheduler& boxes = ctx.state.boxes;
    ctx.random.Reseed();
    boxes.PickItem(ctx.random);
    ctx.c.lblLetter->setText(QString::fromStdString(boxes.CurrentLetter()));
    timer1_->start();
    ctx.c.lblLetter->show();
    boxes.intLastItem = boxes.CurrentItem();
}

void ReadingMode::OfferVerdict()
{
    timer1_->stop();
    // Queued now, heard once this tick has returned: the buttons are on
    // screen before the letter sounds.
    PlayCurrentItem(ctx);
    ctx.c.Command6->show();
    ctx.c.Command7->show();
}

void ReadingMode::Judge(int verdict)
{
    Controls& c = ctx.c;
    engine::BoxScheduler& boxes = ctx.state.boxes;
    boxes.intVerdict = verdict;
    c.lblLetter->hide();
    c.Command7->hide();
    c.Command6->hide();
    boxes.strConfused.clear(); // a reading has no confused letter
    ctx.ApplyVerdict();
}

void ReadingMode::ContinueAfterVerdict()
{
    ShowGrade(ctx);
    timer2_->start();
}
