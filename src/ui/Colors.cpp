#include "ui/Colors.h"

#include "engine/Grade.h"

#include <QGuiApplication>
#include <QPalette>

#include <iterator>

QColor systemColor(SystemColor which)
{
    const QPalette palette = QGuiApplication::palette();
    switch (which) {
    case SystemColor::ScrollBars:
        return palette.color(QPalette::Button);
    case SystemColor::InactiveBorder:
        return palette.color(QPalette::Window);
    case SystemColor::WindowBackground:
        return palette.color(QPalette::Base);
    case SystemColor::WindowText:
        return palette.color(QPalette::WindowText);
    case SystemColor::ButtonText:
        return palette.color(QPalette::ButtonText);
    }
    return palette.color(QPalette::Window);
}

QColor gradeShade(quint32 colour)
{
    // The colours of the grade and of the level tell good (green) from
    // middling (brown) and weak (red), but on the dark border the dark green,
    // the brown and the dark red all but vanish (1.0 to 1.5:1) and the red is
    // faint (2.9:1). Each keeps its hue in a light shade that reaches 4.5:1
    // against the lightest pixel of the border where the number stands; the
    // green reads as it is. The darker shade of a pair stays the paler one.
    switch (colour) {
    case engine::kGradeDarkGreen:
        return {0x80, 0xE0, 0x80}; // light green
    case engine::kGradeBrown:
        return {0xEE, 0xC4, 0x8A}; // light brown
    case engine::kGradeDarkRed:
        return {0xFF, 0xBB, 0xA6}; // salmon
    case engine::kGradeRed:
        return {0xFF, 0xB9, 0xC3}; // rose
    default:
        return rgb(colour);
    }
}

QColor boxColour(int box)
{
    // Box 0 to box 5.
    static constexpr QRgb kBoxColours[] = {0xF2A7A7, 0xF5BE96, 0xF8D68C,
                                           0xE9E58E, 0xC4E29A, 0x94D494};
    constexpr int kBoxes = static_cast<int>(std::size(kBoxColours));
    return rgb(kBoxColours[box < 0 ? 0 : box >= kBoxes ? kBoxes - 1 : box]);
}
