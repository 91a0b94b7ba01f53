#pragma once

// The practice view over the main window's widgets: what a mode shows, put on
// the controls that show it. The modes speak only to the view.

#include "modes/PracticeView.h"

#include <functional>
#include <initializer_list>

class QWidget;
struct Controls;

class WindowPracticeView : public PracticeView
{
public:
    // The controls and the learner's choices must outlive the view;
    // keepOwnLetters writes a filtered own selection back into the choices.
    WindowPracticeView(Controls& controls, const engine::Settings& settings,
                       std::function<void(const std::string&)> keepOwnLetters);

    const engine::Settings& settings() const override { return m_settings; }
    void keepOwnLetters(const std::string& letters) override;

    void beginPractice(PracticeScreenKind kind) override;
    void showText(ScreenText which, const QString& text) override;

    void askByEar() override;
    void showSlot(int k, const QString& text, SlotMark mark, const QString& spoken) override;
    void clearAnswers() override;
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
    void showGrade(const QString& grade, std::uint32_t colour) override;
    void showNoGrade() override;
    void announce(const QString& text) override;

    // The grade area's caption, set with the other standing texts of a
    // language and seen when the area next shows: it reads as a grade again.
    void relabelGradeArea(const QString& caption);
    // The grade area's tooltip and accessible description: the scale of the
    // grade, or of the level while its caption says "Level:", in the
    // interface language.
    void describeGradeArea();

private:
    // Exactly these controls of the practice screen show, besides its
    // background and the notice of no sound.
    void showOnly(std::initializer_list<QWidget*> shown);
    void setSlotsPlayable(bool playable);

    Controls& m_controls;
    const engine::Settings& m_settings;
    std::function<void(const std::string&)> m_keepOwnLetters;
    bool m_levelShown = false; // the grade area shows the level of groups
};
