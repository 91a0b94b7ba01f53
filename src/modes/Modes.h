#pragma once

// The owner of the practice modes, one for each value of intMode. The window
// forwards the practice screen's clicks here and the key routing its keys;
// this class hands each to the mode it belongs to. A new mode is one class
// behind Mode plus one row of the table in Modes.cpp.

#include "modes/KeyRouter.h"
#include "modes/Mode.h"
#include "modes/ModeContext.h"
#include "modes/PracticeState.h"

#include <array>
#include <functional>
#include <memory>

class Modes : public KeyReceiver
{
public:
    // Connects every registered mode's menu button to its start.
    Modes(Controls& controls, PracticeState& state, std::function<Language()> language,
          SoundQueue& sound, engine::RandomSource& random);
    ~Modes() override;
    Modes(const Modes&) = delete;
    Modes& operator=(const Modes&) = delete;

    // The mode registered for a value of intMode; null when none is.
    Mode* find(PracticeMode id) const { return modes_[static_cast<int>(id)].get(); }
    template <class M> M& get(PracticeMode id) const { return dynamic_cast<M&>(*find(id)); }

    // After a judged answer: the item moves by the verdict, then the confused
    // letter, then the running mode continues.
    void ApplyVerdict();
    // NEXT, unless it reads EXIT (the window's own navigation).
    void Next();
    void Replay(ReplayControl from);
    // A click on answer slot k: plays the letter it shows, if it is playable.
    void SlotClicked(int k);
    // The small hidden loudspeaker: the current item, whatever the mode.
    void PlayCurrentItem();

    // The keys of the practice screen, for the running mode.
    void AnswerKey(QChar& typed, KeyHolder holder) override;
    void AnswerBoxEnter() override;

private:
    Mode* running() const { return find(ctx_.state.intMode); }
    void Start(PracticeMode id);
    void ContinueAfterVerdict();

    ModeContext ctx_;
    std::array<std::unique_ptr<Mode>, kModeCount> modes_;
};
