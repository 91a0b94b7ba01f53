#include "ui/Colours.h"

#include "engine/Grade.h"

#include <QGuiApplication>
#include <QPalette>

#include <iterator>

QColor systemColour(SystemColour which)
{
    const QPalette palette = QGuiApplication::palette();
    switch (which) {
    case SystemColour::ScrollBars:
        return palette.color(QPalette::Button);
    case SystemColour::InactiveBorder:
        return palette.color(QPalette::Window);
    case SystemColour::WindowBackground:
        return palette.color(QPalette::Base);
    case SystemColour::WindowText:
        return palette.color(QPalette::WindowText);
    case SystemColour::ButtonText:
        return palette.color(QPalette::ButtonText);
    }
    return palette.color(QPalette::Window);
}

QColor gradeColour(engine::GradeBand band)
{
    // The bands tell good (green) from middling (brown) and weak (red). On the
    // dark border a dark green, a brown and a dark red would all but vanish
    // (1.0 to 1.5:1) and a full red would be faint (2.9:1), so each band but
    // the best keeps its hue in a light shade that reaches 4.5:1 against the
    // lightest pixel of the border where the number stands; the best is a
    // full green, which reads as it is. Of two bands of one hue, the weaker
    // is the paler.
    switch (band) {
    case engine::GradeBand::None:
        return rgb(0xE0E0E0); // light grey
    case engine::GradeBand::Best:
        return rgb(0x00FF00); // green
    case engine::GradeBand::Good:
        return rgb(0x80E080); // light green
    case engine::GradeBand::Middling:
        return rgb(0xEEC48A); // light brown
    case engine::GradeBand::Weak:
        return rgb(0xFFBBA6); // salmon
    case engine::GradeBand::Poor:
        return rgb(0xFFB9C3); // rose
    }
    return rgb(0xE0E0E0);
}

QColor boxColour(int box)
{
    // Box 0 to box 5.
    static constexpr QRgb kBoxColours[] = {0xF2A7A7, 0xF5BE96, 0xF8D68C,
                                           0xE9E58E, 0xC4E29A, 0x94D494};
    constexpr int kBoxes = static_cast<int>(std::size(kBoxColours));
    return rgb(kBoxColours[box < 0 ? 0 : box >= kBoxes ? kBoxes - 1 : box]);
}
