#pragma once

// The controls of the menu: what is practised, a button a practice mode, the
// flags, the ways to the Options and My letters windows, the credits. The
// layout fills this; the menu keeps it.

#include <vector>

class ClickLabel;
class FlatButton;
class GraphicalButton;
class QCheckBox;
class QLabel;
class RectShape;
class SpokenNotice;

struct MenuControls {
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
    // Names the learner chosen, or "Practise without saving"; opens the
    // Learner window.
    GraphicalButton* learnerButton = nullptr;
    QLabel* dueTodayLine = nullptr; // the chosen learner's items due today
    // What the learners' file could not do: refused, moved aside, not saving.
    QLabel* progressNotice = nullptr;
};
