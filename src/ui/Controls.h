#pragma once

// The controls of the main window and of its Options window, as the window
// and its navigation reach them. The layout fills this; the modes never see
// it, only the view of the practice screen that the window builds on it.

#include "ui/SlotRow.h"

#include "engine/BoxScheduler.h"
#include "engine/Confusions.h"

#include <array>
#include <vector>

class ClickLabel;
class FlatButton;
class GraphicalButton;
class LetterTile;
class QCheckBox;
class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QWidget;
class RectShape;
class SpokenNotice;

struct Controls {
    QWidget* mainWindow = nullptr;

    // The window.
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
    ClickLabel* logoPicture = nullptr;
    ClickLabel* windowBackground = nullptr;

    // The menu frame.
    QCheckBox* numbersBox = nullptr;
    QCheckBox* lettersBox = nullptr;
    // One button a practice mode, in the order of the table of modes.
    std::vector<GraphicalButton*> modeButtons;
    FlatButton* englishFlag = nullptr;
    FlatButton* slovakFlag = nullptr;
    FlatButton* czechFlag = nullptr;
    FlatButton* webLink = nullptr;
    QLabel* noticeCredit = nullptr;
    QLabel* recordingsCredit = nullptr;
    QLabel* programmingCredit = nullptr;
    RectShape* panelOutline = nullptr; // around the mode buttons' panel
    ClickLabel* modePanel = nullptr;   // the sand panel behind the mode buttons
    ClickLabel* menuBackground = nullptr;
    GraphicalButton* optionsButton = nullptr; // opens the Options window
    QLabel* practisingLine = nullptr;         // names the letters of a narrowed set
    // What to do when a mode button found nothing to practise.
    QLabel* nothingToPractiseNotice = nullptr;
    // What a screen reader is told on the menu (that notice), never seen.
    SpokenNotice* menuSpokenNotice = nullptr;

    // Opens the My letters window.
    GraphicalButton* myLettersButton = nullptr;

    // The Options window: built with the main window and kept for the run, so
    // its controls hold their state between openings.
    QDialog* optionsWindow = nullptr;
    QCheckBox* problemLettersBox = nullptr;
    QCheckBox* aeiGroupBox = nullptr;
    QCheckBox* ghjGroupBox = nullptr;
    QCheckBox* csGroupBox = nullptr;
    QCheckBox* yvwuqGroupBox = nullptr;
    QCheckBox* practiseSelectedBox = nullptr; // the own selection in use
    QLineEdit* ownLettersBox = nullptr;       // the own selection
    QRadioButton* randomVoiceOption = nullptr;
    QRadioButton* maleVoiceOption = nullptr;
    QRadioButton* femaleVoiceOption = nullptr;
    QLabel* voiceHeading = nullptr;
    GraphicalButton* closeButton = nullptr; // closes the window, as Esc does

    // The practice frame.
    GraphicalButton* okButton = nullptr;
    QLineEdit* answerBox = nullptr;
    GraphicalButton* correctButton = nullptr;
    GraphicalButton* wrongButton = nullptr;
    GraphicalButton* repeatButton = nullptr; // never shown
    GraphicalButton* nextButton = nullptr;
    QLabel* spelledPositionLabel = nullptr; // hidden: the group's next position
    QLabel* groupLabel = nullptr;           // hidden: the group being spelled
    QLabel* groupsPrompt = nullptr;
    ClickLabel* largeLetter = nullptr;
    QLabel* checkPrompt = nullptr;
    QLabel* prompt = nullptr;
    QLabel* noSoundNotice = nullptr; // the one message: no sound device plays
    FlatButton* loudspeaker = nullptr;
    ClickLabel* smallLoudspeaker = nullptr;            // replays too, never shown
    std::array<ClickLabel*, kSlotCount> answerSlots{}; // answers, then the corrections beneath
    ClickLabel* practiceBackground = nullptr;
    SpokenNotice* spokenNotice = nullptr; // what a screen reader is told, never seen
};

// The controls of the My letters window. The window is built the first time
// it opens, so they stay null until then.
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
    QLabel* practiseTheseNote = nullptr;           // what the button takes, or why it cannot
    GraphicalButton* closeLettersButton = nullptr; // closes the window, as Esc does
};
