/*
 * Replays the current item for the loudspeaker and Repeat button.
 */
#include "modes/Mode.h"

#include "modes/ModeSteps.h"

void Mode::replay(ReplayControl from)
{
    if (from == ReplayControl::Loudspeaker || from == ReplayControl::RepeatButton)
        playCurrentItem(m_ctx);
}
