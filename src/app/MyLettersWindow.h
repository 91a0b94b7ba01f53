#pragma once

// The My letters window: the learner's letters in their boxes, what was heard
// as what since the program started, and "Practise these", which turns the
// most confused letters into the own selection. A modal dialog over the main
// window, built the first time it opens; closing it only hides it, and while
// it is hidden it does nothing. Each opening fills it afresh from the
// practice as it stands, in the interface language.

#include "ui/MyLettersControls.h"

#include <QDialog>

#include <array>

class Modes;
struct PracticeRun;
namespace engine
{
struct Settings;
}

class MyLettersWindow : public QDialog
{
    Q_OBJECT
public:
    // The practice of the run, the modes (which play a tile's letter) and the
    // learner's choices (whose language it speaks) must outlive the window.
    MyLettersWindow(const PracticeRun& run, Modes& modes, const engine::Settings& settings,
                    QWidget* parent);

    // Shows the window over its parent without blocking the caller, the
    // keyboard focus on the first tile, or on Close when there is none. Esc
    // or Close hides it again. A learner whose practice is kept sees the
    // confusions of all of it, and their boxes before any mode has started.
    void openOnLetters(bool learnerKept = false);

    const MyLettersControls& controls() const { return m_controls; }

signals:
    // "Practise these": the letters to put into the own selection.
    void practiseLetters(const QString& letters);

private:
    void fill(bool learnerKept);
    void placeTiles(bool started);
    void listConfusions();
    void offerPractice();
    void practiseThese();
    // An arrow key, Home or End on a tile: the focus moves to the tile that
    // way, if there is one.
    void step(LetterTile* from, int key);
    // Tab reaches the tiles at one of them only, the one last moved to.
    void makeTabStop(LetterTile* tile);

    const PracticeRun& m_run;
    Modes& m_modes;
    const engine::Settings& m_settings;
    MyLettersControls m_controls;
    int m_shownTiles = 0; // tiles 0 to this, less one, show the pool
    std::array<int, engine::kCharacterCount> m_tileBoxes{}; // the box each shown tile stands in
};
