#pragma once

// The practice screen: the modes' view over its widgets. What a mode shows is
// put on the controls that show it, and the screen's own buttons, the
// loudspeaker, the slots and the large letter hand their presses to the
// owner of the modes. The grade area beside it is the main window's; the
// screen writes what a mode shows there.

#include "modes/PracticeView.h"
#include "ui/PracticeControls.h"

#include <QObject>

#include <functional>
#include <initializer_list>

class Modes;
class QLabel;
class QWidget;
class SoundQueue;

// The main window's parts the practice screen writes to or hides.
struct PracticeSurroundings {
    QWidget* window;    // takes the keyboard in Learn spelling
    QWidget* menuFrame; // goes when a mode starts
    QLabel* gradeLabel; // the grade, or the level
    QLabel* gradeCaption;
    QLabel* gradeScore; // the series' score, or the level's range and count
};

class PracticeScreen : public QObject, public PracticeView
{
    Q_OBJECT
public:
    // The controls are the layout's. The learner's choices must outlive the
    // screen; keepOwnLetters writes a filtered own selection back into them.
    PracticeScreen(const PracticeControls& controls, const PracticeSurroundings& surroundings,
                   const engine::Settings& settings,
                   std::function<void(const std::string&)> keepOwnLetters, QObject* parent);

    // The presses of the screen go to the modes; the plays that reach no
    // sound device show the screen's notice.
    void connectTo(Modes& modes, SoundQueue& sound);

    // The screen's standing texts in a language; the grade area reads on as
    // the grade or the level it shows.
    void applyLanguage(Language language);

    const engine::Settings& settings() const override { return m_settings; }
    void keepOwnLetters(const std::string& letters) override;

    void beginPractice(PracticeScreenKind kind) override;
    void showText(ScreenText which, const QString& text) override;

    void askByEar() override;
    void showSlot(int k, const QString& text, SlotMark mark, const QString& spoken) override;
    void clearAnswers() override;
    void showSpelledAnswer(const std::vector<SpelledSlot>& positions, int notShown) override;
    void showCheckScreen() override;

    void askTypedAnswer() override;
    void focusAnswerBox() override;
    void showTypedAnswerJudged() override;

    void showLetterToRead(const QString& letter) override;
    void offerReadingVerdict() override;
    void clearLetterToRead() override;

    void showTypedLetter(const QString& letter) override;
    void focusWindow() override;

    void showGradeCaption(const QString& caption) override;
    void showGrade(const QString& grade, engine::GradeBand band) override;
    void showNoGrade() override;
    void showSeriesScore(int right, int of) override;
    void showLevel(const LevelStanding& standing) override;
    void showGroupReplayed() override;
    void announce(const QString& text) override;
    // The learner's pause while a screen reader is active (ScreenReader.h).
    int speechPause() const override;

    // The grade area's tooltip and accessible description: the scale of the
    // grade and why it rises slowly, or the scale of the level while the
    // level shows, in the interface language.
    void describeGradeArea();

    // The controls, for the tests that look at them.
    const PracticeControls& controls() const { return m_controls; }

signals:
    // NEXT: the window leaves a finished run, or the modes go on.
    void nextPressed();

private:
    // Exactly these controls of the practice screen show, besides its
    // background and the notice of no sound.
    void showOnly(std::initializer_list<QWidget*> shown);
    void setSlotsPlayable(bool playable);
    // NEXT's caption, and a screen reader's name for it where the caption
    // would be misread.
    void setNextCaption(const QString& caption);
    // What the grade area shows beneath the grade or the level, in the
    // interface language.
    void writeGradeDetail();

    PracticeControls m_controls;
    PracticeSurroundings m_around;
    const engine::Settings& m_settings;
    std::function<void(const std::string&)> m_keepOwnLetters;
    bool m_levelShown = false; // the grade area shows the level of groups
    LevelStanding m_level;     // the level shown last
    // The series' score shown last; `of` 0 while none shows.
    int m_scoreRight = 0;
    int m_scoreOf = 0;
    // The spelled slot of an item's first position: one line stands in the
    // middle of the row.
    int m_firstSpelledSlot = 0;
};
