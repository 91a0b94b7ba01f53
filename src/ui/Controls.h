#pragma once

// The controls of the main window and of its Options window, as the modes and
// the navigation reach them. MainWindow fills this when it builds the layout;
// the modes hold a reference to it and never to the window classes themselves.

#include <array>

// The answer-slot row: slots 0 to 10 hold answers, and slot k + 11 holds the
// correction beneath slot k.
inline constexpr int kAnswerSlots = 11;
inline constexpr int kSlotCount = 2 * kAnswerSlots;

class ClickLabel;
class GraphicalButton;
class QCheckBox;
class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;
class RectShape;

struct Controls {
    QWidget* frmKorvanta = nullptr;

    // The window.
    GraphicalButton* Command1 = nullptr; // Exit; Esc presses it
    QFrame* fmeSetting = nullptr;        // the menu, lying exactly over...
    QFrame* fmeSpelling = nullptr;       // ...the practice screen
    QLabel* Label23 = nullptr;
    QLabel* Label2 = nullptr;
    ClickLabel* Image5 = nullptr;
    QLabel* Label8_1 = nullptr;
    ClickLabel* Label6 = nullptr; // top-right hot spot, acts as Exit
    ClickLabel* Label7 = nullptr; // hot spot without reaction
    QLabel* lblGrade = nullptr;
    QLabel* Label3_12 = nullptr; // caption of the grade area
    ClickLabel* Image2 = nullptr;
    ClickLabel* Image6 = nullptr;

    // The menu frame.
    QCheckBox* chkNum = nullptr;
    QCheckBox* chkLet = nullptr;
    GraphicalButton* Command4 = nullptr;  // Reading
    GraphicalButton* cmdGroups = nullptr; // Listening: groups
    GraphicalButton* Command2 = nullptr;  // Learn spelling
    GraphicalButton* cmdStart = nullptr;  // Listening
    ClickLabel* Image13 = nullptr;        // English flag
    ClickLabel* Image12 = nullptr;        // Slovak flag
    ClickLabel* Image4 = nullptr;         // Czech flag
    ClickLabel* Labelxx = nullptr;        // web link
    QLabel* Label17 = nullptr;
    QLabel* Labelxxx = nullptr;
    QLabel* Label15 = nullptr;
    RectShape* Shape2 = nullptr;
    ClickLabel* Image9 = nullptr;
    ClickLabel* Image8 = nullptr;
    GraphicalButton* cmdOptions = nullptr; // opens the Options window
    QLabel* lblPractising = nullptr;       // names the letters of a narrowed set

    // The Options window: built with the main window and kept for the run, so
    // its controls hold their state between openings.
    QDialog* frmOptions = nullptr;
    QCheckBox* chkProb = nullptr;
    QCheckBox* chkAEI = nullptr;
    QCheckBox* chkGHJ = nullptr;
    QCheckBox* chkCS = nullptr;
    QCheckBox* chkYVWUQ = nullptr;
    QCheckBox* Check1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QLabel* Label14 = nullptr;           // the heading of the voices
    GraphicalButton* cmdClose = nullptr; // closes the window, as Esc does

    // The practice frame.
    GraphicalButton* cmdOK = nullptr;
    QLineEdit* txtAnswer = nullptr;
    GraphicalButton* Command6 = nullptr; // Right / Correct
    GraphicalButton* Command7 = nullptr; // Wrong
    GraphicalButton* Command5 = nullptr; // Repeat, never shown
    GraphicalButton* lblNext = nullptr;  // a button despite its name
    QLabel* lblSpelledPos = nullptr;
    QLabel* lblCorrectGroup = nullptr;
    QLabel* Label12 = nullptr;
    ClickLabel* lblLetter = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* lblNoSound = nullptr; // the one message: no sound device plays
    ClickLabel* Image10 = nullptr;                // loudspeaker: replay
    ClickLabel* Image3 = nullptr;                 // small loudspeaker, never shown
    std::array<ClickLabel*, kSlotCount> Label5{}; // answers, then the corrections beneath
    ClickLabel* Image1 = nullptr;
};
