#pragma once

// The options that choose what is practised, read from their controls on the
// menu and in the Options window, in the form the engine composes the set
// from. A mode start and the menu's line of what is practised read them alike.

#include "engine/PracticeSet.h"
#include "ui/Controls.h"

engine::MenuOptions readMenuOptions(const Controls& c);
