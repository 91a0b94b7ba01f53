/*
 * Puts the practice view onto the main window's Controls. widget maps each ScreenPart to one
 * control, and the generic calls show, hide, caption, focus or wire that control. Grade, slot,
 * group and answer-box calls go straight to their own controls. The interface language is read
 * from the Holder on each call, not kept in the view. Answer slots are coloured and underlined by
 * their mark, and the font is changed only when the underline really changes.
 */
#include "app/ScreenView.h"

#include "app/Holder.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/MenuOptions.h"
#include "ui/Widgets.h"

#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace
{

// Colours of the answer slots.
constexpr QRgb kRightColour = 0x00C000;
// These are 0xRRGGBB values passed through rgb: green for a right answer, red for a wrong one,
// black for a slot still waiting.
constexpr QRgb kWrongColour = 0xFF0000;
constexpr QRgb kWaitingColour = 0x000000;

void setUnderline(QWidget* slot, bool underline)
{
    QFont font = slot->font();
    // An unchanged underline returns early, so the slot gets no new font and no font-change work.
    if (font.underline() == underline)
        return;
    font.setUnderline(underline);
    slot->setFont(font);
}

} // namespace

ScreenView::ScreenView(Controls& controls, const Holder& holder) : m_c(controls), m_holder(holder)
{
}

QWidget* ScreenView::widget(ScreenPart part) const
{
    switch (part) {
    case ScreenPart::Prompt:
        return m_c.prompt;
    case ScreenPart::CheckPrompt:
        return m_c.checkPrompt;
    case ScreenPart::GroupsPrompt:
        return m_c.groupsPrompt;
    case ScreenPart::Loudspeaker:
        return m_c.loudspeaker;
    case ScreenPart::AnswerBox:
        return m_c.answerBox;
    case ScreenPart::OkButton:
        return m_c.okButton;
    case ScreenPart::LargeLetter:
        return m_c.largeLetter;
    case ScreenPart::CorrectButton:
        return m_c.correctButton;
    case ScreenPart::WrongButton:
        return m_c.wrongButton;
    case ScreenPart::RepeatButton:
        return m_c.repeatButton;
    case ScreenPart::NextButton:
        return m_c.nextButton;
    }
    // A value outside the enumeration falls back to the prompt instead of giving a null widget.
    return m_c.prompt;
}

Language ScreenView::language() const
{
    return m_holder.language();
}

engine::MenuOptions ScreenView::menuOptions() const
{
    return readMenuOptions(m_c);
}

void ScreenView::showOwnLetters(const QString& letters)
{
    // Only a change is written: the box reacts to every change of its text.
    if (letters != m_c.ownLettersBox->text())
        m_c.ownLettersBox->setText(letters);
}

std::optional<Voice> ScreenView::chosenVoice() const
{
    if (m_c.maleVoiceOption->isChecked())
        return Voice::Male;
    if (m_c.femaleVoiceOption->isChecked())
        return Voice::Female;
    return std::nullopt;
}

bool ScreenView::menuShown() const
{
    return m_c.menuFrame->isVisible();
}

void ScreenView::showOnly(std::initializer_list<ScreenPart> parts)
{
    std::vector<QWidget*> shown;
    for (ScreenPart part : parts)
        shown.push_back(widget(part));
    // Hidden first, so that a control losing the focus hands it to one that
    // stays, not to one that is about to go.
    for (QWidget* control : m_c.practiceFrame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The practice background and the no-sound notice are never hidden here, whichever parts
        // are asked for.
        const bool window = control == m_c.practiceBackground || control == m_c.noSoundNotice;
        if (!window && std::find(shown.begin(), shown.end(), control) == shown.end())
            control->hide();
    }
    // The menu frame is hidden on every call, whatever the parts listed.
    m_c.menuFrame->hide();
    for (QWidget* control : shown)
        control->show();
}

void ScreenView::setShown(ScreenPart part, bool shown)
{
    widget(part)->setVisible(shown);
}

bool ScreenView::isShown(ScreenPart part) const
{
    // isHidden is used, not isVisible, so a part counts as shown once shown itself, even while its
    // parent is hidden. menuShown asks isVisible instead.
    return !widget(part)->isHidden();
}

void ScreenView::setText(ScreenPart part, const QString& text)
{
    // Only buttons and labels take text. Any other control is left unchanged.
    QWidget* target = widget(part);
    if (auto* button = qobject_cast<QAbstractButton*>(target))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(target))
        label->setText(text);
}

void ScreenView::setFocus(ScreenPart part)
{
    widget(part)->setFocus();
}

void ScreenView::focusWindow()
{
    m_c.mainWindow->setFocus();
}

void ScreenView::onPressed(ScreenPart button, std::function<void()> action)
{
    // A part that is not a button gets no connection. The button is the connection's context, so
    // the action goes with the button. Each call adds one more connection, so calling twice for
    // one button runs the action twice per click.
    auto* pressed = qobject_cast<QAbstractButton*>(widget(button));
    if (pressed)
        QObject::connect(pressed, &QAbstractButton::clicked, pressed, std::move(action));
}

void ScreenView::showGradeCaption(const QString& caption)
{
    m_c.gradeCaption->setText(caption);
    m_c.gradeCaption->show();
    describeGradeArea();
}

void ScreenView::showGrade(const QString& grade, std::uint32_t colour)
{
    m_c.gradeLabel->setText(grade);
    setTextColor(m_c.gradeLabel, gradeShade(colour));
    m_c.gradeLabel->show();
}

void ScreenView::describeGradeArea()
{
    // The caption's current text is compared with the level caption's stored form. Any other text,
    // translated or not, gets the grade scale.
    const bool level = m_c.gradeCaption->text() == QLatin1String(texts::levelCaption);
    const QString scale = (level ? texts::levelScale : texts::gradeScale).in(language());
    for (QLabel* label : {m_c.gradeLabel, m_c.gradeCaption}) {
        label->setToolTip(scale);
        label->setAccessibleDescription(scale);
    }
}

void ScreenView::showNoGrade()
{
    m_c.gradeLabel->setText(QString::fromLatin1(texts::noGrade));
    // The no-grade mark is painted in the window's background colour, so the label keeps its place
    // while its text blends into the background.
    setTextColor(m_c.gradeLabel, systemColor(SystemColor::WindowBackground));
    m_c.gradeLabel->show();
}

void ScreenView::announce(const QString& text)
{
    m_c.spokenNotice->say(text);
}

void ScreenView::showSlot(int k, const QString& text, SlotMark mark, const QString& spoken)
{
    // An index outside 0 to kSlotCount - 1 is ignored without a word.
    if (k < 0 || k >= kSlotCount)
        return;
    ClickLabel* slot = m_c.answerSlots[k];
    slot->setText(text);
    // A correction keeps the colour the layout gives the small slots.
    switch (mark) {
    case SlotMark::Right:
        setTextColor(slot, rgb(kRightColour));
        setUnderline(slot, false);
        break;
    case SlotMark::Wrong:
        setTextColor(slot, rgb(kWrongColour));
        setUnderline(slot, false);
        break;
    case SlotMark::Waiting:
        setTextColor(slot, rgb(kWaitingColour));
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

void ScreenView::hideSlots()
{
    for (ClickLabel* slot : m_c.answerSlots)
        slot->hide();
}

void ScreenView::clearSlotUnderlines()
{
    for (ClickLabel* slot : m_c.answerSlots)
        setUnderline(slot, false);
}

void ScreenView::setSlotsPlayable(bool playable)
{
    for (ClickLabel* slot : m_c.answerSlots)
        setHandPointer(slot, playable);
}

void ScreenView::showGroup(const QString& group)
{
    m_c.groupLabel->setText(group);
}

void ScreenView::showSpelledPosition(int position)
{
    // The position is written as a plain number, not in the locale's format.
    m_c.spelledPositionLabel->setText(QString::number(position));
}

QString ScreenView::typedGroup() const
{
    return m_c.answerBox->text();
}

void ScreenView::clearAnswerBox()
{
    m_c.answerBox->clear();
}
