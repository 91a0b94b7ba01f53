#include "modes/LearnSpellingMode.h"

#include "engine/AsciiCase.h"
#include "modes/ModeContext.h"
#include "modes/PracticeScreen.h"
#include "modes/PracticeState.h"
#include "modes/PracticeView.h"
#include "sound/SoundQueue.h"

bool LearnSpellingMode::start()
{
    // Unlike the other modes this one asks nothing, so an empty set is no
    // reason to stay on the menu: every letter and digit key works anyway.
    composePracticeSet(m_ctx);
    PracticeView& view = m_ctx.view;

    view.showOnly({ScreenPart::Prompt});
    m_heardLetter.clear();
    view.setText(ScreenPart::Prompt, texts::learnPrompt.in(view.language()));
    rebuildPool(m_ctx); // rebuilt as at every start, though nothing is drawn from it

    // The grade area keeps what the last mode left there.
    view.focusWindow();
    return true;
}

void LearnSpellingMode::answerKey(QChar& typed, KeyHolder holder)
{
    if (holder != KeyHolder::Window)
        typed = QChar(engine::asciiUpper(typed.unicode()));
    m_ctx.state.typedAnswer = typed;
    showTypedLetter();
}

void LearnSpellingMode::showTypedLetter()
{
    const QString& typed = m_ctx.state.typedAnswer;
    m_ctx.view.setText(ScreenPart::LargeLetter, typed);
    m_ctx.view.setShown(ScreenPart::LargeLetter, true);
    // Each key is a presentation of its own, in a voice drawn for it.
    m_heardLetter = typed;
    m_heardVoice = drawVoice(m_ctx);
    m_ctx.sound.queue({m_heardLetter, m_heardVoice});
}

void LearnSpellingMode::replay(ReplayControl from)
{
    if (from == ReplayControl::Key && !m_heardLetter.isEmpty())
        m_ctx.sound.queue({m_heardLetter, m_heardVoice});
}
