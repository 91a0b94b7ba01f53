/*
 * Drives the main window's practice controls for the modes. beginPractice sets up the screen for
 * one kind of practice. Calls such as askByEar, showCheckScreen, askTypedAnswer and
 * showTypedAnswerJudged then move single controls between asking and judging. Answer slots are
 * coloured and underlined by their mark, and they get a hand pointer while they can be clicked. A
 * flag records whether the grade caption is the level caption, and it picks the scale text shown
 * in the tooltip and accessible description.
 */
#include "app/WindowPracticeView.h"

#include "ui/Captions.h"
#include "ui/ClickLabel.h"
#include "ui/Colours.h"
#include "ui/Controls.h"
#include "ui/FlatButton.h"
#include "ui/GraphicalButton.h"
#include "ui/HandPointer.h"
#include "ui/SpokenNotice.h"

#include <QFrame>
#include <QLineEdit>

#include <algorithm>

namespace
{

// Colours of the answer slots.
constexpr QRgb kRightColour = 0x00C000;
// These are 0xRRGGBB values passed through rgb: green for right, red for wrong, black for waiting.
constexpr QRgb kWrongColour = 0xFF0000;
constexpr QRgb kWaitingColour = 0x000000;

void setUnderline(QWidget* slot, bool underline)
{
    QFont font = slot->font();
    // An unchanged underline returns early, so no new font is set.
    if (font.underline() == underline)
        return;
    font.setUnderline(underline);
    slot->setFont(font);
}

} // namespace

WindowPracticeView::WindowPracticeView(Controls& controls, const engine::Settings& settings,
                                       std::function<void(const std::string&)> keepOwnLetters)
    : m_controls(controls), m_settings(settings), m_keepOwnLetters(std::move(keepOwnLetters))
{
}

void WindowPracticeView::keepOwnLetters(const std::string& letters)
{
    // The constructor's function must not be empty: calling an empty std::function throws
    // std::bad_function_call.
    m_keepOwnLetters(letters);
}

void WindowPracticeView::showOnly(std::initializer_list<QWidget*> shown)
{
    Controls& c = m_controls;
    // Hidden first, so that a control losing the focus hands it to one that
    // stays, not to one that is about to go.
    for (QWidget* control : c.practiceFrame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The practice background and the no-sound notice are kept whatever is listed.
        const bool window = control == c.practiceBackground || control == c.noSoundNotice;
        if (!window && std::find(shown.begin(), shown.end(), control) == shown.end())
            control->hide();
    }
    // The menu frame is hidden on every call.
    c.menuFrame->hide();
    for (QWidget* control : shown)
        control->show();
}

void WindowPracticeView::beginPractice(PracticeScreenKind kind)
{
    Controls& c = m_controls;
    switch (kind) {
    case PracticeScreenKind::ByKey:
        showOnly({c.prompt, c.loudspeaker});
        // A group's waiting slots leave no underline for Listening's answers.
        for (ClickLabel* slot : c.answerSlots)
            setUnderline(slot, false);
        break;
    case PracticeScreenKind::Typed:
        showOnly({c.groupsPrompt, c.answerBox, c.loudspeaker});
        break;
    case PracticeScreenKind::ReadAloud:
    // Reading aloud and free keys share one screen that shows only the prompt.
    case PracticeScreenKind::FreeKeys:
        showOnly({c.prompt});
        break;
    }
    // Every kind starts with an empty answer box, including the kinds that hide it.
    c.answerBox->clear();
}

void WindowPracticeView::showText(ScreenText which, const QString& text)
{
    Controls& c = m_controls;
    switch (which) {
    case ScreenText::Prompt:
        c.prompt->setText(text);
        break;
    case ScreenText::TypedPrompt:
        c.groupsPrompt->setText(text);
        break;
    case ScreenText::NextCaption:
        c.nextButton->setText(text);
        break;
    case ScreenText::RepeatCaption:
        c.repeatButton->setText(text);
        break;
    case ScreenText::CorrectCaption:
        c.correctButton->setText(text);
        break;
    case ScreenText::WrongCaption:
        c.wrongButton->setText(text);
        break;
    }
}

void WindowPracticeView::askByEar()
{
    Controls& c = m_controls;
    // This brings back the asking state after a check screen: prompt and loudspeaker return, while
    // the check prompt and NEXT go. Slots and the answer box are left as they are.
    c.prompt->show();
    c.loudspeaker->show();
    c.checkPrompt->hide();
    c.nextButton->hide();
}

void WindowPracticeView::showSlot(int k, const QString& text, SlotMark mark, const QString& spoken)
{
    // An index outside 0 to kSlotCount - 1 is ignored.
    if (k < 0 || k >= kSlotCount)
        return;
    ClickLabel* slot = m_controls.answerSlots[k];
    slot->setText(text);
    // A correction keeps the colour the layout gives the small slots.
    switch (mark) {
    case SlotMark::Right:
        setTextColour(slot, rgb(kRightColour));
        setUnderline(slot, false);
        break;
    case SlotMark::Wrong:
        setTextColour(slot, rgb(kWrongColour));
        setUnderline(slot, false);
        break;
    case SlotMark::Waiting:
        setTextColour(slot, rgb(kWaitingColour));
        setUnderline(slot, true);
        break;
    case SlotMark::Correction:
        break;
    }
    // The spoken name is set for every mark, so a screen reader hears it instead of the shown
    // text.
    slot->setAccessibleName(spoken);
    slot->show();
}

void WindowPracticeView::setSlotsPlayable(bool playable)
{
    // The hand pointer marks a slot that plays its letter when clicked.
    for (ClickLabel* slot : m_controls.answerSlots)
        setHandPointer(slot, playable);
}

void WindowPracticeView::clearAnswers()
{
    for (ClickLabel* slot : m_controls.answerSlots)
        slot->hide();
    // Hidden slots also lose the hand pointer, so none is left clickable from a check screen.
    setSlotsPlayable(false);
}

void WindowPracticeView::showCheckScreen()
{
    Controls& c = m_controls;
    c.prompt->hide();
    c.loudspeaker->hide();
    c.checkPrompt->show();
    // REPEAT goes while checking. NEXT takes the focus last, so the keyboard moves on from there.
    c.repeatButton->hide();
    setSlotsPlayable(true);
    c.nextButton->show();
    c.nextButton->setFocus();
}

void WindowPracticeView::askTypedAnswer()
{
    Controls& c = m_controls;
    c.groupsPrompt->show();
    c.answerBox->clear();
    c.answerBox->show();
    c.okButton->show();
    c.loudspeaker->show();
    // The box takes the keyboard before NEXT goes, so that the focus does not
    // pass through the controls between them.
    focusAnswerBox();
    c.nextButton->hide();
}

void WindowPracticeView::focusAnswerBox()
{
    m_controls.answerBox->setFocus();
}

void WindowPracticeView::showTypedAnswerJudged()
{
    Controls& c = m_controls;
    // The slots become clickable once the typed answer is judged, so each can play its letter.
    setSlotsPlayable(true);
    c.answerBox->hide();
    c.okButton->hide();
    c.nextButton->show();
    c.nextButton->setFocus();
}

void WindowPracticeView::showLetterToRead(const QString& letter)
{
    m_controls.largeLetter->setText(letter);
    m_controls.largeLetter->show();
}

void WindowPracticeView::offerReadingVerdict()
{
    Controls& c = m_controls;
    c.correctButton->show();
    c.wrongButton->show();
    // Correct takes the focus, so the keyboard's default verdict is right.
    c.correctButton->setFocus();
}

void WindowPracticeView::clearLetterToRead()
{
    Controls& c = m_controls;
    c.largeLetter->hide();
    c.wrongButton->hide();
    c.correctButton->hide();
}

void WindowPracticeView::showTypedLetter(const QString& letter)
{
    // This shows the letter on the same large label used for reading, so the two calls replace
    // each other's letter.
    m_controls.largeLetter->setText(letter);
    m_controls.largeLetter->show();
}

void WindowPracticeView::focusWindow()
{
    m_controls.mainWindow->setFocus();
}

void WindowPracticeView::showGradeCaption(const QString& caption)
{
    m_controls.gradeCaption->setText(caption);
    m_controls.gradeCaption->show();
    // Only an exact match with the level caption's stored text sets the flag; relabelGradeArea
    // clears it.
    m_levelShown = caption == QLatin1String(texts::levelCaption);
    describeGradeArea();
}

void WindowPracticeView::showGrade(const QString& grade, engine::GradeBand band)
{
    m_controls.gradeLabel->setText(grade);
    setTextColour(m_controls.gradeLabel, gradeColour(band));
    m_controls.gradeLabel->show();
}

void WindowPracticeView::relabelGradeArea(const QString& caption)
{
    m_controls.gradeCaption->setText(caption);
    // After a relabel the grade scale is always described, whatever the new caption says.
    m_levelShown = false;
    describeGradeArea();
}

void WindowPracticeView::describeGradeArea()
{
    const QString scale = (m_levelShown ? texts::levelScale : texts::gradeScale).in(language());
    for (QLabel* label : {m_controls.gradeLabel, m_controls.gradeCaption}) {
        label->setToolTip(scale);
        label->setAccessibleDescription(scale);
    }
}

void WindowPracticeView::showNoGrade()
{
    m_controls.gradeLabel->setText(QString::fromLatin1(texts::noGrade));
    // The no-grade mark is painted in the window's background colour, so the label keeps its place
    // while its text blends into the background.
    setTextColour(m_controls.gradeLabel, systemColour(SystemColour::WindowBackground));
    m_controls.gradeLabel->show();
}

void WindowPracticeView::announce(const QString& text)
{
    m_controls.spokenNotice->say(text);
}
