#include "modes/LearnSpellingMode.h"

#include "engine/AsciiCase.h"
#include "modes/ModeContext.h"
#include "modes/ModeSteps.h"
#include "modes/PracticeRun.h"
#include "modes/PracticeView.h"
#include "sound/SoundQueue.h"

bool LearnSpellingMode::start()
{
    // Unlike the other modes this one asks nothing, so an empty set is no
    // reason to stay on the menu: every letter and digit key works anyway.
    composePracticeSet(m_ctx);
    PracticeView& view = m_ctx.view;

    view.beginPractice(PracticeScreenKind::FreeKeys);
    m_heardLetter.clear();
    view.showText(ScreenText::Prompt, texts::learnPrompt.in(view.language()));
    // The pool stays the last practising mode's: this one draws nothing from
    // it, and My letters shows it beside the grade that mode left, which
    // stays as well.

    // The grade area keeps what the last mode left there.
    view.focusWindow();
    return true;
}

QChar LearnSpellingMode::answerKey(QChar typed, KeySource holder)
{
    if (holder != KeySource::Window)
        typed = QChar(engine::asciiUpper(typed.unicode()));
    m_ctx.state.typedAnswer = typed;
    showTypedLetter();
    return typed;
}

void LearnSpellingMode::showTypedLetter()
{
    const QString& typed = m_ctx.state.typedAnswer;
    m_ctx.view.showTypedLetter(typed);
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
