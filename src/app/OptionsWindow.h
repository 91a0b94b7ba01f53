#pragma once

// The Options window: the problem groups, the learner's own selection, the
// voice and the pause between spelled letters, in a modal dialog over the main window. It is built
// once, with the main window, and closing it only hides it, so its controls keep their state for
// the whole run. It tells what it chooses; nothing outside it touches its controls.

#include "engine/Settings.h"
#include "ui/OptionsControls.h"
#include "ui/Texts.h"

#include <QDialog>

class OptionsWindow : public QDialog
{
    Q_OBJECT
public:
    // Builds its controls; the window starts hidden.
    explicit OptionsWindow(QWidget* parent);

    // Shows the window over its parent without blocking the caller, the
    // keyboard focus on its first control. Esc or Close hides it again.
    void openAtFirstOption();

    // What it chooses of what is practised: the problem groups and the own
    // selection. Letters and Numbers are the menu's, and come as their
    // defaults here.
    engine::MenuOptions menuOptions() const;
    engine::VoiceChoice chosenVoice() const;
    // The pause between spelled letters, in ms: one of engine::kLetterGaps.
    int chosenLetterGap() const;
    // Puts letters into the own selection and puts it in use afresh, as the
    // learner would: the next start practises them alone.
    void setOwnSelection(const QString& letters);
    // The own selection as a mode start filtered it, back in its box.
    void showOwnLetters(const QString& letters);
    // The own selection out of use, as when Numbers is ticked on the menu.
    void stopOwnSelection();
    // Shows choices made earlier: its part of what is practised, and the
    // voice.
    void showChoices(const engine::MenuOptions& options, engine::VoiceChoice voice);
    // The pause between letters chosen earlier; a value that is not offered
    // shows the default.
    void showLetterGap(int gap);

    // Its standing texts in a language.
    void applyLanguage(Language language);

    // The controls, for the tests that look at them.
    const OptionsControls& controls() const { return m_controls; }

signals:
    // Any choice changed, by the learner or by a call.
    void choicesChanged();
    // "Practise only problematic letters" ticked or unticked: the set is to
    // be composed afresh.
    void problemLettersToggled();
    // The own selection was put in use: it takes the place of Letters and
    // Numbers on the menu.
    void ownSelectionTakenUp();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    OptionsControls m_controls;
};
