#include "modes/LearnSpellingMode.h"

#include "modes/ModeContext.h"
#include "modes/PracticeScreen.h"
#include "modes/PracticeState.h"
#include "sound/SoundQueue.h"
#include "ui/Widgets.h"

bool LearnSpellingMode::start()
{
    // Unlike the other modes this one asks nothing, so an empty set is no
    // reason to stay on the menu: every letter and digit key works anyway.
    ComposeSet(m_ctx);
    Controls& c = m_ctx.c;
    m_ctx.state.intMode = PracticeMode::LearnSpelling;

    showOnPracticeScreen(m_ctx, {c.Label9});
    c.Label9->setText(texts::learnPrompt.in(m_ctx.language()));
    BuildPool(m_ctx); // rebuilt as at every start, though nothing is drawn from it

    // The grade area keeps what the last mode left there.
    c.frmKorvanta->setFocus();
    return true;
}

void LearnSpellingMode::answerKey(QChar& typed, KeyHolder holder)
{
    if (holder != KeyHolder::Window)
        typed = upperCaseKey(typed);
    m_ctx.state.strTyped = typed;
    ShowTypedLetter();
}

void LearnSpellingMode::ShowTypedLetter()
{
    m_ctx.c.lblLetter->setText(m_ctx.state.strTyped);
    m_ctx.c.lblLetter->show();
    // Each key is a presentation of its own, in a voice drawn for it.
    m_ctx.sound.PlayTypedLetter(m_ctx.state.strTyped, drawVoice(m_ctx));
}
