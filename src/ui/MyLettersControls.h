#pragma once

// The controls of the My letters window. The layout fills this; the window
// keeps it. The window is built the first time it opens, so they stay null
// until then.

#include "engine/BoxScheduler.h"
#include "engine/Confusions.h"

#include <array>

class GraphicalButton;
class LetterTile;
class QDialog;
class QFrame;
class QLabel;
class QListWidget;

struct MyLettersControls {
    QDialog* window = nullptr;
    QLabel* boxesHeading = nullptr;
    // One column a box, 0 to 5, with the box's number written above it.
    std::array<QLabel*, engine::kLastBox + 1> boxHeadings{};
    std::array<QFrame*, engine::kLastBox + 1> boxColumns{};
    // Enough tiles for any pool; the window places those it needs.
    std::array<LetterTile*, engine::kCharacterCount> tiles{};
    QLabel* noPracticeNote = nullptr; // instead of the boxes, before any mode has started
    QLabel* confusionsHeading = nullptr;
    QListWidget* confusionsList = nullptr;
    GraphicalButton* practiseTheseButton = nullptr;
    QLabel* practiseTheseNote = nullptr; // what the button takes, or why it cannot
    // Turns to the Progress page and back again; its caption names the page
    // it leads to. Only where learners can be remembered.
    GraphicalButton* pageButton = nullptr;
    GraphicalButton* closeLettersButton = nullptr; // closes the window, as Esc does
};
