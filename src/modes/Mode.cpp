#include "modes/Mode.h"

#include "modes/PracticeScreen.h"

void Mode::replay(ReplayControl)
{
    PlayCurrentItem(m_ctx);
}
