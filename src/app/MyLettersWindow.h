#pragma once

// The My letters window: the learner's letters in their boxes, what was heard
// as what since the program started, and "Practise these", which turns the
// most confused letters into the own selection. A modal dialog over the main
// window, built the first time it opens; closing it only hides it, and while
// it is hidden it does nothing. Each opening fills it afresh from the
// practice as it stands, in the interface language.

#include "ui/Controls.h"

#include <QDialog>

#include <array>

class Holder;
class Modes;
struct PracticeState;

class MyLettersWindow : public QDialog
{
    Q_OBJECT
public:
    // The main window's controls (whose own selection "Practise these"
    // fills), its practice state, its modes (which play a tile's letter) and
    // the holder of the language must outlive the window.
    MyLettersWindow(Controls& mainControls, const PracticeState& state, Modes& modes,
                    const Holder& holder, QWidget* parent);

    // Shows the window over its parent without blocking the caller, the
    // keyboard focus on the first tile, or on Close when there is none. Esc
    // or Close hides it again.
    void openOnLetters();

    const MyLettersControls& controls() const { return m_l; }

private:
    void fill();
    void placeTiles(bool started);
    void listConfusions();
    void offerPractice();
    void practiseThese();
    // An arrow key, Home or End on a tile: the focus moves to the tile that
    // way, if there is one.
    void step(LetterTile* from, int key);
    // Tab reaches the tiles at one of them only, the one last moved to.
    void makeTabStop(LetterTile* tile);

    Controls& m_c;
    const PracticeState& m_state;
    Modes& m_modes;
    const Holder& m_holder;
    MyLettersControls m_l;
    int m_shownTiles = 0; // tiles 0 to this, less one, show the pool
    std::array<int, engine::kCharacterCount> m_tileBoxes{}; // the box each shown tile stands in
};
