#pragma once

// The practice view over the main window's controls: what a mode shows, put
// on the widgets that show it. The modes speak only to the view.

#include "modes/PracticeView.h"

class Holder;
class QWidget;
struct Controls;

class ScreenView : public PracticeView
{
public:
    // The controls and the holder (whose option group is the interface
    // language) must outlive the view.
    ScreenView(Controls& controls, const Holder& holder);

    Language language() const override;
    engine::MenuOptions menuOptions() const override;
    void showOwnLetters(const QString& letters) override;
    std::optional<Voice> chosenVoice() const override;
    bool menuShown() const override;

    void showOnly(std::initializer_list<ScreenPart> parts) override;
    void setShown(ScreenPart part, bool shown) override;
    bool isShown(ScreenPart part) const override;
    void setText(ScreenPart part, const QString& text) override;
    void setFocus(ScreenPart part) override;
    void focusWindow() override;
    void onPressed(ScreenPart button, std::function<void()> action) override;

    void showGradeCaption(const QString& caption) override;
    void showGrade(const QString& grade, std::uint32_t colour) override;
    void showNoGrade() override;
    void announce(const QString& text) override;

    void showSlot(int k, const QString& text, SlotMark mark, const QString& spoken) override;
    void hideSlots() override;
    void clearSlotUnderlines() override;
    void setSlotsPlayable(bool playable) override;

    void showGroup(const QString& group) override;
    void showSpelledPosition(int position) override;

    QString typedGroup() const override;
    void clearAnswerBox() override;

    // The grade area's tooltip and accessible description: the scale of the
    // grade, or of the level while its caption says "Level:", in the
    // interface language.
    void describeGradeArea();

private:
    QWidget* widget(ScreenPart part) const;

    Controls& m_c;
    const Holder& m_holder;
};
