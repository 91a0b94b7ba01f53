#pragma once

// The Options window: the problem groups, the learner's own selection, the
// voice, the pause between spelled letters, the pause a screen reader is
// given, and the lists that Dictation spells, with the learner's own list
// loaded from a file, in a modal dialog over the main window. It is built
// once, with the main window, and closing it only hides it, so its controls
// keep their state for the whole run. It tells what it chooses; nothing
// outside it touches its controls.

#include "engine/Settings.h"
#include "modes/SpellingLists.h"
#include "ui/OptionsControls.h"
#include "ui/Texts.h"

#include <QDialog>

#include <functional>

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
    // How long the next letter waits after an announcement while a screen
    // reader speaks, in ms: one of engine::kSpeechPauses.
    int chosenSpeechPause() const;
    void showSpeechPause(int ms);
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

    // The lists that Dictation spells: the built-in ones ticked, and the own
    // list as loaded, ticked or not.
    engine::DictationLists dictationLists() const;
    // Shows lists chosen earlier, and an own list kept with them; a key that
    // names no built-in list is passed over.
    void showDictationLists(const engine::DictationLists& lists);
    // "Load list…": asks for a file, through a dialog unless a test gives
    // another way. A file that gives a list makes it the own list, ticked; one
    // that gives none changes nothing, and the window says why.
    using ListFileChooser = std::function<QString()>;
    void setListFileChooser(ListFileChooser choose) { m_chooseListFile = std::move(choose); }
    void loadOwnList();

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
    // The own list's tick box and what the last load came to, in the
    // language of the moment.
    void showOwnList();
    void showListNotice();

    OptionsControls m_controls;
    Language m_language = Language::English;
    ListFileChooser m_chooseListFile;
    std::vector<std::string> m_ownItems; // as the file gave them
    QString m_ownName;
    // What the last load came to: nothing yet, a list, or why there was none.
    enum class ListOutcome { None, Loaded, Failed };
    ListOutcome m_listOutcome = ListOutcome::None;
    SpellingList::Failure m_failure = SpellingList::Failure::None;
    int m_failureLine = 0; // the line of an item too long
};
