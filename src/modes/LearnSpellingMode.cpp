#include "modes/LearnSpellingMode.h"

#include "modes/ModeContext.h"
#include "modes/PracticeScreen.h"
#include "modes/PracticeState.h"
#include "sound/SoundQueue.h"
#include "ui/Widgets.h"

#include <QFrame>
#include <QLineEdit>

bool LearnSpellingMode::Start()
{
    // Unlike the other modes this one asks nothing, so an empty set is no
    // reason to stay on the menu: every letter and digit key works anyway.
    ComposeSet(ctx);
    Controls& c = ctx.c;
    ctx.state.intMode = PracticeMode::LearnSpelling;

    c.cmdOK->hide();
    c.Label12->hide();
    c.txtAnswer->hide();
    c.fmeSetting->hide();
    c.lblLetter->hide();

    c.Label9->setText(texts::learnPrompt.in(ctx.language()));
    c.Label9->show();

    c.Image10->hide();
    c.Label10->hide();
    c.Command6->hide();
    c.Command7->hide();
    c.Command5->hide();
    c.lblNext->hide();

    ctx.state.intSlot = -1;
    HideAllSlots(ctx);
    BuildPool(ctx); // rebuilt as at every start, though nothing is drawn from it

    // The grade area keeps what the last mode left there.
    c.frmKorvanta->setFocus();
    return true;
}

void LearnSpellingMode::AnswerKey(QChar& typed, KeyHolder holder)
{
    if (holder != KeyHolder::Window)
        typed = UpperCaseKey(typed);
    ctx.state.strTyped = typed;
    ShowTypedLetter();
}

void LearnSpellingMode::ShowTypedLetter()
{
    ctx.c.lblLetter->setText(ctx.state.strTyped);
    ctx.c.lblLetter->show();
    ctx.sound.PlayTypedLetter(ctx.state.strTyped);
}
