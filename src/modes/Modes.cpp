#include "modes/Modes.h"

#include "modes/GroupsMode.h"
#include "modes/LearnSpellingMode.h"
#include "modes/ListeningMode.h"
#include "modes/PracticeScreen.h"
#include "modes/ReadingMode.h"
#include "ui/Widgets.h"

#include <QLabel>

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
             SoundQueue& sound, engine::RandomSource& random)
    : ctx_{controls, state, std::move(language), sound, random, [this] { ApplyVerdict(); }}
{
    for (const Registration& row : kRegistry) {
        modes_[static_cast<int>(row.id)] = row.make(ctx_);
        GraphicalButton* button = controls.*row.startButton;
        const PracticeMode id = row.id;
        QObject::connect(button, &QAbstractButton::clicked, button, [this, id] { Start(id); });
    }
}

void Modes::Start(PracticeMode id)
{
    Mode* started = find(id);
    if (!started->Start())
        return;
    for (const std::unique_ptr<Mode>& other : modes_)
        if (other && other.get() != started)
            other->Interrupt();

    // A level-up or the end of the highest level left on NEXT would act in
    // the new run: raise the level at its first NEXT, or leave a Listening
    // check screen for the menu. Every other caption is left as it is.
    GraphicalButton* next = ctx_.c.lblNext;
    if (hasCaption(next, texts::levelUpCaption) || hasCaption(next, texts::exitCaption))
        next->setText(QString::fromLatin1(texts::nextCaption));
}

Modes::~Modes() = default;

void Modes::ApplyVerdict()
{
    ctx_.state.boxes.ApplyVerdict([this] { ContinueAfterVerdict(); });
}

void Modes::ContinueAfterVerdict()
{
    // The eleventh answer ends on the Listening check screen, whichever mode
    // is running: only Listening fills the last slot of a series.
    if (ctx_.state.intSlot == kLastSeriesSlot) {
        if (auto* listening = dynamic_cast<ListeningMode*>(find(PracticeMode::Listening)))
            listening->ShowCheckScreen();
    } else if (Mode* mode = running()) {
        mode->ContinueAfterVerdict();
    }
}

void Modes::Next()
{
    // The screen tells what NEXT does: the group prompt on screen means a
    // judged group, anything else a Listening check screen.
    const PracticeMode owner =
        ctx_.c.Label12->isHidden() ? PracticeMode::Listening : PracticeMode::Groups;
    if (Mode* mode = find(owner))
        mode->Next();
}

void Modes::Replay(ReplayControl from)
{
    if (Mode* mode = running())
        mode->Replay(from);
}

void Modes::SlotClicked(int k)
{
    PlaySlot(ctx_, k);
}

void Modes::PlayCurrentItem()
{
    ::PlayCurrentItem(ctx_);
}

void Modes::AnswerKey(QChar& typed, KeyHolder holder)
{
    if (Mode* mode = running())
        mode->AnswerKey(typed, holder);
}

void Modes::AnswerBoxEnter()
{
    if (Mode* mode = running())
        mode->AnswerBoxEnter();
}
