#include "ui/Colors.h"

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

QColor boxColour(int box)
{
    // &HBBGGRR, box 0 to box 5.
    static constexpr quint32 kBoxColours[] = {0xA7A7F2, 0x96BEF5, 0x8CD6F8,
                                              0x8EE5E9, 0x9AE2C4, 0x94D494};
    constexpr int kBoxes = static_cast<int>(std::size(kBoxColours));
    return vbColor(kBoxColours[box < 0 ? 0 : box >= kBoxes ? kBoxes - 1 : box]);
}
