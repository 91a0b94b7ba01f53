#pragma once

// The main window's own controls: what stands around its two screens, the
// menu and the practice screen, which lie one over the other in the middle.
// The layout fills this; the window keeps it.

class ClickLabel;
class FlatButton;
class GraphicalButton;
class QFrame;
class QLabel;
class QWidget;

struct MainWindowControls {
    QWidget* mainWindow = nullptr;

    GraphicalButton* exitButton = nullptr; // Esc presses it
    QFrame* menuFrame = nullptr;           // the menu, lying exactly over...
    QFrame* practiceFrame = nullptr;       // ...the practice screen
    QLabel* editionLabel = nullptr;
    QLabel* titleLabel = nullptr;
    ClickLabel* panelPicture = nullptr; // the light panel around the frames
    QLabel* makerLabel = nullptr;
    FlatButton* exitHotSpot = nullptr; // top-right hot spot, acts as Exit
    ClickLabel* idleHotSpot = nullptr; // hot spot beside it, without reaction
    QLabel* gradeLabel = nullptr;      // the grade, or the level of groups
    QLabel* gradeCaption = nullptr;    // "Your grade:" or "Level:"
    QLabel* gradeScore = nullptr;      // the series' score, or the level's range and count
    ClickLabel* logoPicture = nullptr;
    ClickLabel* windowBackground = nullptr;
    ClickLabel* smallLoudspeaker = nullptr; // replays too, never shown
};
