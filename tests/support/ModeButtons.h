#pragma once

// The menu's button of a practice mode, found by its object name among the
// buttons that the table of modes put on the menu.

#include "ui/GraphicalButton.h"
#include "ui/MenuControls.h"

#include <QString>

inline GraphicalButton* modeButton(const MenuControls& c, const char* name)
{
    for (GraphicalButton* button : c.modeButtons)
        if (button->objectName() == QLatin1String(name))
            return button;
    return nullptr;
}
