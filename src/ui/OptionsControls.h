#pragma once

// The controls of the Options window: the problem groups, the own selection,
// the voices, the pause between letters, the pause a screen reader is given,
// the lists that Dictation spells and Close. The layout fills this; the
// Options window keeps it.

#include "engine/Settings.h"
#include "ui/Texts.h"

#include <array>

class GraphicalButton;
class QCheckBox;
class QDialog;
class QLabel;
class QLineEdit;
class QRadioButton;
class SpokenNotice;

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
    QLabel* speechPauseHeading = nullptr;
    // One a length of engine::kSpeechPauses, in its order, in a frame of
    // their own, so that they choose among themselves.
    std::array<QRadioButton*, engine::kSpeechPauses.size()> speechPauseOptions{};
    QLabel* letterGapHeading = nullptr;
    // One option a gap of engine::kLetterGaps, in that order.
    std::array<QRadioButton*, engine::kLetterGaps.size()> letterGapOptions{};
    QLabel* listsHeading = nullptr;
    // One tick box a built-in list, in the order of their keys.
    std::array<QCheckBox*, std::size(texts::listCaptions)> listBoxes{};
    QCheckBox* ownListBox = nullptr; // shown once a list is loaded
    GraphicalButton* loadListButton = nullptr;
    QLabel* listNotice = nullptr; // what loading a list came to
    // What a screen reader is told in the window (that notice), never seen.
    SpokenNotice* optionsSpokenNotice = nullptr;
    GraphicalButton* closeButton = nullptr; // closes the window, as Esc does
};
