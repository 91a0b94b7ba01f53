#pragma once

// A practice view that shows nothing: it writes down what a mode shows, in
// order, and answers the few questions a mode asks from fields a test sets.

#include "modes/PracticeView.h"

#include <QStringList>

#include <functional>
#include <map>

class RecordedView : public PracticeView
{
public:
    Language language() const override { return shownLanguage; }
    engine::MenuOptions menuOptions() const override { return options; }
    void showOwnLetters(const QString& letters) override { note("ownLetters", letters); }
    std::optional<Voice> chosenVoice() const override { return voice; }
    bool menuShown() const override { return menuShownBy ? menuShownBy() : menu; }

    void showOnly(std::initializer_list<ScreenPart> parts) override
    {
        shown.clear();
        for (ScreenPart part : parts)
            shown[part] = true;
        menu = false;
        note("showOnly", QString::number(int(parts.size())));
    }
    void setShown(ScreenPart part, bool visible) override { shown[part] = visible; }
    bool isShown(ScreenPart part) const override
    {
        const auto it = shown.find(part);
        return it != shown.end() && it->second;
    }
    void setText(ScreenPart part, const QString& text) override { texts[part] = text; }
    void setFocus(ScreenPart part) override { focus = int(part); }
    void focusWindow() override { focus = -1; }
    void onPressed(ScreenPart button, std::function<void()> action) override
    {
        pressed[button] = std::move(action);
    }

    void showGradeCaption(const QString& caption) override { gradeCaption = caption; }
    void showGrade(const QString& shownGrade, std::uint32_t colour) override
    {
        grade = shownGrade;
        gradeColour = colour;
    }
    void showNoGrade() override { grade = QStringLiteral("-"); }
    void announce(const QString& text) override { note("announce", text); }

    void showSlot(int k, const QString& text, SlotMark, const QString& spoken) override
    {
        note("slot " + QString::number(k), text + " / " + spoken);
    }
    void hideSlots() override { note("hideSlots"); }
    void clearSlotUnderlines() override {}
    void setSlotsPlayable(bool playable) override { slotsPlayable = playable; }

    void showGroup(const QString& group) override { shownGroup = group; }
    void showSpelledPosition(int position) override { spelledPosition = position; }

    QString typedGroup() const override { return typed; }
    void clearAnswerBox() override { typed.clear(); }

    // What the mode showed, one entry a call that names no part.
    QStringList log;

    Language shownLanguage = Language::English;
    engine::MenuOptions options;
    std::optional<Voice> voice;
    bool menu = true;
    std::function<bool()> menuShownBy;
    std::map<ScreenPart, bool> shown;
    std::map<ScreenPart, QString> texts;
    std::map<ScreenPart, std::function<void()>> pressed;
    int focus = -2;
    QString gradeCaption;
    QString grade;
    std::uint32_t gradeColour = 0;
    bool slotsPlayable = false;
    QString shownGroup;
    int spelledPosition = 0;
    QString typed;

private:
    void note(const QString& what, const QString& detail = {})
    {
        log << (detail.isEmpty() ? what : what + ": " + detail);
    }
};
