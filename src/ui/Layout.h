#pragma once

#include "ui/Controls.h"
#include "ui/ModeButton.h"

#include <QColor>
#include <QRect>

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

// Builds the controls of the My letters window in the given dialog: a
// column for each box with its number above it, tiles enough for any pool
// (hidden until placed), the confusions, "Practise these" and Close.
void buildMyLettersWindowLayout(QDialog* window, MyLettersControls& c);

// Tiles stand this many to a row within the column of their box; nine rows
// hold a whole pool of 36 in one box.
inline constexpr int kTilesPerColumnRow = 4;

// Where the tile at a place within its box's column goes, in pixels of the
// My letters window: places run left to right, then down.
QRect tileRect(int box, int place);

// The background of the own-selection box ownLettersBox: light grey while the own
// selection is off, the desktop's window background while it is in use.
QColor selectionBoxBackground(bool inUse);
