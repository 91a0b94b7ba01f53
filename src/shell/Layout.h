#pragma once

#include "shell/Controls.h"

// Builds every control of the main window at its place, with its font, colours,
// pointer, visibility at start, stacking order and tab order, and fills the
// controls struct. Skin pictures are copied later, when the window loads.
void buildMainWindowLayout(QWidget* window, Controls& c);
