#pragma once

// The menu: what is practised (Letters, Numbers, and the line that names a
// narrowed set), a button a practice mode, the flags, the ways to the Options
// and My letters windows, and the credits. It keeps its controls and tells
// the window what the learner chose there; nothing outside it touches them.

#include "engine/Settings.h"
#include "ui/MenuControls.h"
#include "ui/Texts.h"

#include <QObject>

#include <cstddef>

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
    // Letters and Numbers alone give, or when nothing is left to practise.
    void showPractising(const engine::Settings& settings);
    // What a start that found nothing to practise says, seen and spoken, in
    // the line's place; it goes when an option changes or a mode starts.
    void showNothingToPractise();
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

    // The controls, for the tests that look at them.
    const MenuControls& controls() const { return m_controls; }

signals:
    void modeChosen(std::size_t index);
    void languageChosen(Language language);
    void optionsAsked();
    void myLettersAsked();
    // Letters or Numbers ticked or unticked.
    void choicesChanged();
    // Numbers ticked: the own selection gives way.
    void numbersTickedOn();

private:
    // A flag pressed by the mouse, a key or a screen reader's press chooses
    // its language; one toggled on by a screen reader alone does so too.
    void connectFlag(FlatButton* flag, Language language);

    MenuControls m_controls;
    Language m_language = Language::Czech; // the language the menu speaks
    QString m_practisedLetters;            // what the line of "Practise these" names
    bool m_flagPressed = false;            // between a flag's press and its release
    bool m_marking = false;                // while the flags are marked for a language
};
