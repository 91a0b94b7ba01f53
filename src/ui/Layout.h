#pragma once

#include "ui/ControlRow.h"
#include "ui/LearnerControls.h"
#include "ui/MainWindowControls.h"
#include "ui/MenuControls.h"
#include "ui/ModeButton.h"
#include "ui/MyLettersControls.h"
#include "ui/OptionsControls.h"
#include "ui/PracticeControls.h"

#include <QColor>
#include <QRect>

#include <vector>

class QDialog;
class QLabel;

// The tables of the windows, one row a control. In each container a later
// row lies over an earlier one, so that the rows read from the back to the
// front; a Frame row comes before the rows that stand in it.
//
// The main window: its own controls, then the menu's with one button for
// each practice mode, in the order of the table of modes, then the practice
// screen's.
std::vector<ControlRow> mainWindowRows(const std::vector<ModeButton>& modes);
std::vector<ControlRow> optionsWindowRows();
std::vector<ControlRow> myLettersWindowRows();
std::vector<ControlRow> learnerWindowRows();

// Builds every control of the main window from its table, and keeps each in
// the controls of the window itself, of the menu or of the practice screen.
// Skin pictures are copied later, when the window loads.
void buildMainWindowLayout(QWidget* window, const std::vector<ModeButton>& modes,
                           MainWindowControls& own, MenuControls& menu, PracticeControls& practice);

// The top, in pixels, of a control that stands just below the lowest ink of
// any letter or digit that a label with its text at the top can show, and
// never above `top`: Reading's verdicts below the large letter.
int topBelowInk(const QLabel* label, int top);

// Builds the controls of the Options window (the problem groups, the own
// selection, the voices, the pause between letters and Close) in the given
// dialog, with their tab order.
void buildOptionsWindowLayout(QDialog* window, OptionsControls& c);
// The Options window's size at 1x: its rows with a margin right and below as
// wide as the one left and above them, so that it grows with its rows.
QSize optionsWindowSize(const std::vector<ControlRow>& rows);

// Builds the controls of the My letters window in the given dialog: a
// column for each box with its number above it, tiles enough for any pool
// (hidden until placed), the confusions, "Practise these" and Close.
void buildMyLettersWindowLayout(QDialog* window, MyLettersControls& c);

// Builds the controls of the Learner window in the given dialog: the list of
// learners with its find box, the name box, the buttons, and the line of its
// messages.
void buildLearnerWindowLayout(QDialog* window, LearnerControls& c);

// Tiles stand this many to a row within the column of their box; nine rows
// hold a whole pool of 36 in one box.
inline constexpr int kTilesPerColumnRow = 4;

// Where the tile at a place within its box's column goes, in pixels of the
// My letters window: places run left to right, then down.
QRect tileRect(int box, int place);

// The background of the own-selection box ownLettersBox: light grey while the own
// selection is off, the desktop's window background while it is in use.
QColor selectionBoxBackground(bool inUse);
