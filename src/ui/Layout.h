#pragma once

#include "ui/Controls.h"
#include "ui/ModeButton.h"

#include <QColor>

#include <vector>

class QDialog;
class QLabel;

// Builds every control of the main window at its place, with its font, colours,
// pointer, visibility at start, stacking order and tab order, and fills the
// controls struct; the menu gets one button for each practice mode. Skin
// pictures are copied later, when the window loads.
void buildMainWindowLayout(QWidget* window, Controls& c, const std::vector<ModeButton>& modes);

// The top, in pixels, of Reading's Correct and Wrong buttons: just below the
// lowest ink of any character the large letter can show, and never above
// their first place.
int readingButtonsTop(const QLabel* letter);

// Builds the controls of the Options window (the problem groups, the own
// selection, the voices and Close) in the given dialog, with their tab order.
void buildOptionsWindowLayout(QDialog* window, Controls& c);

// The background of the own-selection box ownLettersBox: light grey while the own
// selection is off, the desktop's window background while it is in use.
QColor selectionBoxBackground(bool inUse);
