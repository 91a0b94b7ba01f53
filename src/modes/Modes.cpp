#include "modes/Modes.h"

#include "modes/GroupsMode.h"
#include "modes/LearnSpellingMode.h"
#include "modes/ListeningMode.h"
#include "modes/PracticeScreen.h"
#include "modes/ReadingMode.h"
#include "ui/Widgets.h"

namespace
{

// The modes, each with the value of intMode it runs under and the menu
// button that starts it. Registering a mode is adding its row here.
struct Registration {
    PracticeMode id;
    GraphicalButton* Controls::*startButton;
    std::unique_ptr<Mode> (*make)(ModeContext&);
};

template <class M> std::unique_ptr<Mode> make(ModeContext& ctx)
{
    return std::make_unique<M>(ctx);
}

const Registration kRegistry[] = {
    {PracticeMode::Listening, &Controls::cmdStart, make<ListeningMode>},
    {PracticeMode::LearnSpelling, &Controls::Command2, make<LearnSpellingMode>},
    {PracticeMode::Reading, &Controls::Command4, make<ReadingMode>},
    {PracticeMode::Groups, &Controls::cmdGroups, make<GroupsMode>},
};

} // namespace

Modes::Modes(Controls& controls, PracticeState& state, std::function<Language()> language,
             SoundQueue& sound, engine::RandomSource& random, engine::RandomSource& voices,
             const ModeClock& clock)
    : m_ctx{controls, state, std::move(language), sound, random, voices, clock}
{
    for (const Registration& row : kRegistry) {
        m_modes[static_cast<int>(row.id)] = row.make(m_ctx);
        GraphicalButton* button = controls.*row.startButton;
        const PracticeMode id = row.id;
        QObject::connect(button, &QAbstractButton::clicked, button, [this, id] { start(id); });
    }
}

Modes::~Modes() = default;

void Modes::start(PracticeMode id)
{
    Mode* started = find(id);
    // A start that finds nothing to practise changes nothing at all: a
    // spelling heard beneath the menu goes on.
    if (!started->start())
        return;
    for (const std::unique_ptr<Mode>& other : m_modes)
        if (other && other.get() != started)
            other->interrupt();

    // A level-up or the end of the highest level left on NEXT would act in
    // the new run: raise the level at its first NEXT, or leave a Listening
    // check screen for the menu. Every other caption is left as it is.
    GraphicalButton* next = m_ctx.c.lblNext;
    if (hasCaption(next, texts::levelUpCaption) || hasCaption(next, texts::exitCaption))
        next->setText(QString::fromLatin1(texts::nextCaption));
}

void Modes::next()
{
    if (Mode* owner = find(m_ctx.state.nextOwner))
        owner->next();
}

void Modes::replay(ReplayControl from)
{
    if (Mode* mode = running())
        mode->replay(from);
}

void Modes::replayKey()
{
    const Controls& c = m_ctx.c;
    if (c.fmeSetting->isVisible())
        return;
    if (!c.Image10->isHidden())
        replay(ReplayControl::Loudspeaker);
    else if (!c.lblLetter->isHidden())
        replay(ReplayControl::Letter);
}

void Modes::leave()
{
    if (Mode* mode = running())
        mode->leave();
}

void Modes::slotClicked(int k)
{
    playSlot(m_ctx, k);
}

void Modes::playCurrentItem()
{
    PlayCurrentItem(m_ctx);
}

void Modes::answerKey(QChar& typed, KeyHolder holder)
{
    if (Mode* mode = running())
        mode->answerKey(typed, holder);
}

void Modes::answerBoxEnter()
{
    if (Mode* mode = running())
        mode->answerBoxEnter();
}
