#pragma once

// frmControl: a window that is loaded once and never shown. It holds the
// interface-language setting, which every step that sets a text reads at that
// moment, and the skin pictures that the main window copies when it loads.

#include "ui/Texts.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QRadioButton;

class Holder : public QWidget
{
public:
    explicit Holder(QWidget* parent = nullptr);

    // The selected interface language, read from the option group.
    Language language() const;
    void select(Language language);

    // The interface-language group: exactly one is selected at any time.
    QRadioButton* optCze;
    QRadioButton* optEng;
    QRadioButton* optSk;
    // Voice accent and screen mode, each a group of its own.
    QRadioButton* optBr;
    QRadioButton* optAm;
    QRadioButton* optWin;
    QRadioButton* optFull;

    QLineEdit* txtVersion;
    QLineEdit* Text1;
    QLineEdit* Text2;

    // The skin pictures.
    QLabel* picDarkBig;
    QLabel* picGreyBig;
    QLabel* PicSandMid;
    QLabel* picCmdGrey;
    QLabel* picCmdGreyDown;
    QLabel* picCmdGreyDisabled;
};
