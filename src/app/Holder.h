#pragma once

// holder: a window that is loaded once and never shown. It holds the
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
    QRadioButton* czechOption;
    QRadioButton* englishOption;
    QRadioButton* slovakOption;
    // Voice accent and screen mode, each a group of its own.
    QRadioButton* britishOption;
    QRadioButton* americanOption;
    QRadioButton* windowedOption;
    QRadioButton* fullScreenOption;

    QLineEdit* versionBox;
    QLineEdit* programNameBox;
    QLineEdit* emptiedBox;

    // The skin pictures, each as the main window shows it. A picture shown
    // stretched comes made at the size it is shown (tools/make_assets.sh),
    // so that none is scaled at run time; the light grey paper is shown at
    // natural size behind the frames and stretched as the panel around them,
    // so it comes both ways.
    QLabel* darkBackground; // stretched: the window background windowBackground
    // Natural size, as much as the frames show: menuBackground, practiceBackground.
    QLabel* greyPaper;
    QLabel* greyPanel; // greyPaper stretched: the panel panelPicture
    QLabel* sandPanel; // stretched: the menu's panel modePanel
    QLabel* buttonPicture;
    QLabel* buttonPressedPicture;
    QLabel* buttonDisabledPicture;

    // Reads the skin pictures again, in the versions for a window of that
    // pixel ratio laid out at that zoom; the window then shows them again.
    void loadSkinPictures(qreal devicePixelRatio, qreal zoom);
};
