#pragma once

// Every control of the main window and of its Options window, by the name
// its room gives it, gathered for the tests that look at them.

#include "ui/MainWindowControls.h"
#include "ui/MenuControls.h"
#include "ui/OptionsControls.h"
#include "ui/PracticeControls.h"

struct WindowControls : MainWindowControls, MenuControls, PracticeControls, OptionsControls {
};
