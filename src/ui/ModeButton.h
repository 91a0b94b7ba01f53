#pragma once

// A practice mode's button on the menu, as the mode's row in the table of
// modes describes it; the menu is built from these rows, one row of the
// menu's panel each, in their order.

#include "ui/Texts.h"

struct ModeButton {
    const char* name;          // the button's object name
    const char* designCaption; // its caption while no language has been applied
    Text caption;              // its caption in the three interface languages
};
