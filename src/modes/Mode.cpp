#include "modes/Mode.h"

#include "modes/PracticeScreen.h"

void Mode::Replay(ReplayControl)
{
    PlayCurrentItem(ctx);
}
