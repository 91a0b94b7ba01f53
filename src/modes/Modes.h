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
          SoundQueue& sound, engine::RandomSource& random, engine::RandomSource& voices,
          const ModeClock& clock);
    ~Modes() override;
    Modes(const Modes&) = delete;
    Modes& operator=(const Modes&) = delete;

    // The mode registered for a value of intMode; null when none is.
    Mode* find(PracticeMode id) const { return m_modes[static_cast<int>(id)].get(); }

    // NEXT, unless it reads EXIT (the window's own navigation): it goes to the
    // mode whose check screen shows it.
    void next();
    void replay(ReplayControl from);
    // F5 or the Up arrow on the practice screen: what a click on the replay
    // control that the screen shows would do, the loudspeaker or Reading's
    // letter.
    void replayKey();
    // Exit or Esc from the practice screen back to the menu.
    void leave();
    // A click on answer slot k: plays the letter it shows, if it is playable.
    void slotClicked(int k);
    // The small hidden loudspeaker: the current item, whatever the mode.
    void playCurrentItem();

    // The keys of the practice screen, for the running mode.
    void answerKey(QChar& typed, KeyHolder holder) override;
    void answerBoxEnter() override;

private:
    Mode* running() const { return find(m_ctx.state.intMode); }
    void start(PracticeMode id);

    ModeContext m_ctx;
    std::array<std::unique_ptr<Mode>, kModeCount> m_modes;
};
