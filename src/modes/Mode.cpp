#include "modes/Mode.h"

#include "modes/PracticeScreen.h"

void Mode::replay(ReplayControl from)
{
    if (from != ReplayControl::Letter)
        playCurrentItem(m_ctx);
}
