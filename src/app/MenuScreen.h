#pragma once

// The menu: what is practised (Letters, Numbers, and the line that names a
// narrowed set), a button a practice mode, the flags, the ways to the Options
// and My letters windows, and the credits. It keeps its controls and tells
// the window what the learner chose there; nothing outside it touches them.

#include "engine/Settings.h"
#include "ui/MenuControls.h"
#include "ui/Texts.h"

#include <QObject>

#include <QString>

#include <cstddef>
#include <optional>

class FlatButton;

class MenuScreen : public QObject
{
    Q_OBJECT
public:
    // The controls are the layout's, built into the menu's frame.
    MenuScreen(const MenuControls& controls, QObject* parent);

    // The menu's standing texts in a language, and its flag marked.
    void applyLanguage(Language language);
    // The flag of the language in use marked, and no other.
    void markLanguage(Language language);

    // Letters and Numbers as the learner ticked them.
    bool lettersTicked() const;
    bool numbersTicked() const;
    void setLettersAndNumbers(bool letters, bool numbers);

    // The line that names what a mode start will practise, shown only while
    // the problem groups or the own selection change the set from what
    // Letters and Numbers alone give, or when nothing is left to practise;
    // and the lists that Dictation spells, while they are not the built-in
    // ones, all of them.
    void showPractising(const engine::Settings& settings);
    // What a start that found nothing to practise says, seen and spoken, in
    // the line's place; it goes when an option changes or a mode starts.
    void showNothingToPractise(const Text& notice = texts::nothingToPractise);
    void hideNothingToPractise();
    // The keyboard on a mode's button, as when the menu is back from it.
    void focusModeButton(std::size_t index);
    // What "Practise these" of My letters chose (lower case, as it chose
    // them), in a line that takes the keyboard while the menu shows, so that
    // a screen reader speaks it; it goes when a mode starts or an option
    // changes. Returns the line.
    QString showPractiseTheseDone(const QString& letters, Language language);
    void hidePractiseTheseDone();
    // The keyboard on that line, if it shows; false when it does not.
    bool focusPractiseTheseDone();

    // Who practises: the learner's name on the Learner control, or
    // "Practise without saving" for an empty name; with a learner, how many
    // of their items are due today.
    void showLearner(const QString& name, std::optional<int> dueToday);
    // What the learners' file could not do, in its place beside the mode
    // panel, seen and spoken; an empty text takes it away. It is spoken when
    // the menu shows.
    void showProgressNotice(const QString& text);
    // The menu shows again: a notice that came while it was hidden is spoken.
    void menuShown();
    // The Learner control's caption cut anew, as at another zoom.
    void refitLearner() { showLearnerCaption(); }

    // The controls, for the tests that look at them.
    const MenuControls& controls() const { return m_controls; }

signals:
    void modeChosen(std::size_t index);
    void languageChosen(Language language);
    void optionsAsked();
    void myLettersAsked();
    void learnerAsked();
    // Letters or Numbers ticked or unticked.
    void choicesChanged();
    // Numbers ticked: the own selection gives way.
    void numbersTickedOn();

private:
    // A flag pressed by the mouse, a key or a screen reader's press chooses
    // its language; one toggled on by a screen reader alone does so too.
    void connectFlag(FlatButton* flag, Language language);
    // The line's part that names Dictation's lists; empty while they are the
    // built-in ones.
    static QString dictationPart(const engine::DictationLists& lists, Language language);
    // The Learner control's caption, cut to its width.
    void showLearnerCaption();

    MenuControls m_controls;
    // The notice shown last, which a change of language reads on.
    Text m_nothingToPractise = texts::nothingToPractise;
    Language m_language = Language::English; // the language the menu speaks
    QString m_learnerName;                   // empty: nobody
    std::optional<int> m_dueToday;
    bool m_noticeUnspoken = false;
    QString m_practisedLetters; // what the line of "Practise these" names
    bool m_flagPressed = false; // between a flag's press and its release
    bool m_marking = false;     // while the flags are marked for a language
};
