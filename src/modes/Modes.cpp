#include "modes/Modes.h"

#include "modes/DictationMode.h"
#include "modes/GroupsMode.h"
#include "modes/LearnSpellingMode.h"
#include "modes/ListeningMode.h"
#include "modes/ModeSteps.h"
#include "modes/PracticeRun.h"
#include "modes/PracticeView.h"
#include "modes/ReadingMode.h"
#include "sound/SoundQueue.h"

#include <algorithm>

namespace
{

// The modes, each with its button on the menu: the button's object name, its
// caption before any language is applied, and its captions in English, Czech
// and Slovak. Registering a mode is adding its row here. The rows stand in
// the order of the menu's panel, the top first, which is also the order in
// which Tab visits the buttons.
struct Registration {
    ModeButton button;
    std::unique_ptr<Mode> (*make)(ModeContext&);
};

template <class M> std::unique_ptr<Mode> make(ModeContext& ctx)
{
    return std::make_unique<M>(ctx);
}

const Registration kRegistry[] = {
    {{"learnSpellingButton",
      "Learn Spelling",
      {"Learn spelling", "Naučte se hláskovat", "Naučte sa hláskovať"}},
     make<LearnSpellingMode>},
    {{"listeningButton", "Listening", {"Listening", "Poslech", "Počúvanie"}}, make<ListeningMode>},
    {{"groupsButton",
      "Listening: groups",
      {"Listening: Groups", "Poslech: skupiny", "Počúvanie: skupiny"}},
     make<GroupsMode>},
    {{"readingButton", "Reading", {"Reading", "Čtení", "Čítanie"}}, make<ReadingMode>},
    {{"dictationButton", "Dictation", {"Dictation", "Diktát", "Diktát"}}, make<DictationMode>},
};

} // namespace

Modes::Modes(const ModeContext& context) : m_ctx(context)
{
    for (const Registration& row : kRegistry)
        m_modes.push_back(row.make(m_ctx));
}

Modes::~Modes() = default;

std::vector<ModeButton> Modes::menuButtons()
{
    std::vector<ModeButton> buttons;
    for (const Registration& row : kRegistry)
        buttons.push_back(row.button);
    return buttons;
}

int Modes::runningIndex() const
{
    for (std::size_t i = 0; i < m_modes.size(); ++i)
        if (m_modes[i].get() == m_running)
            return static_cast<int>(i);
    return -1;
}

bool Modes::start(std::size_t index)
{
    if (index >= m_modes.size())
        return false;
    Mode* started = m_modes[index].get();
    // A start that finds nothing to practise changes nothing at all: a
    // spelling heard beneath the menu goes on.
    if (!started->start())
        return false;
    m_running = started;
    for (const std::unique_ptr<Mode>& other : m_modes)
        if (other.get() != started)
            other->interrupt();

    // A level-up or the end of the highest level left on NEXT would act in
    // the new run: raise the level at its first NEXT, or leave a Listening
    // check screen for the menu. Any other caption is left as it is.
    PracticeRun& state = m_ctx.state;
    if (state.nextStep != NextStep::NextItem) {
        state.nextStep = NextStep::NextItem;
        m_ctx.view.showText(ScreenText::NextCaption, QString::fromLatin1(texts::nextCaption));
    }
    return true;
}

const Text& Modes::nothingToPractise(std::size_t index) const
{
    return index < m_modes.size() ? m_modes[index]->nothingToPractise() : texts::nothingToPractise;
}

void Modes::next()
{
    if (Mode* owner = m_ctx.state.nextOwner)
        owner->next();
}

void Modes::replay(ReplayControl from)
{
    if (m_running)
        m_running->replay(from);
}

void Modes::replayKey()
{
    if (!m_menuShown)
        replay(ReplayControl::Key);
}

void Modes::replaySlowKey()
{
    if (!m_menuShown)
        replay(ReplayControl::SlowKey);
}

void Modes::verdictPressed(VerdictButton button)
{
    if (Mode* owner = m_ctx.state.verdictOwner)
        owner->verdictPressed(button);
}

void Modes::leave()
{
    if (m_running)
        m_running->leave();
}

void Modes::languageChanged()
{
    m_ctx.state.nextStep = NextStep::NextItem;
}

void Modes::slotClicked(int k)
{
    playSlot(m_ctx, k);
}

void Modes::spelledSlotClicked(int k)
{
    playSpelledSlot(m_ctx, k);
}

void Modes::playCurrentItem()
{
    ::playCurrentItem(m_ctx);
}

void Modes::playLetter(const QString& letter)
{
    m_ctx.sound.queue({letter, drawVoice(m_ctx)});
}

void Modes::rebuildPool()
{
    composePracticeSet(m_ctx);
    ::rebuildPool(m_ctx);
}

QChar Modes::answerKey(QChar typed, KeySource holder)
{
    return m_running ? m_running->answerKey(typed, holder) : typed;
}

void Modes::answerEntered(const QString& typed)
{
    if (m_running)
        m_running->answerEntered(typed);
}
