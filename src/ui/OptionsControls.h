#pragma once

// The controls of the Options window: the problem groups, the own selection,
// the voices, the pause between letters and Close. The layout fills this; the
// Options window keeps it.

#include "engine/Settings.h"

#include <array>

class GraphicalButton;
class QCheckBox;
class QDialog;
class QLabel;
class QLineEdit;
class QRadioButton;

struct OptionsControls {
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
    QLabel* letterGapHeading = nullptr;
    // One option a gap of engine::kLetterGaps, in that order.
    std::array<QRadioButton*, engine::kLetterGaps.size()> letterGapOptions{};
    GraphicalButton* closeButton = nullptr; // closes the window, as Esc does
};
