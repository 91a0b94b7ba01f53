#pragma once

#include "engine/Grade.h"

#include <QColor>
#include <QtGlobal>

// A fixed colour written as 0xRRGGBB, as colour pickers and the web write
// it: 0xFF0000 is red.
inline QColor rgb(QRgb value)
{
    return QColor::fromRgb(value);
}

// The desktop colours that some controls take instead of a fixed value.
enum class SystemColour { ScrollBars, InactiveBorder, WindowBackground, WindowText, ButtonText };

QColor systemColour(SystemColour which);

// The colour of a grade's or a level's band, as the grade label shows it on
// the dark border of the window.
QColor gradeColour(engine::GradeBand band);
// The colour of a box in "My letters", from a light red for box 0 (new or
// weak) through amber and yellow to a green for box 5 (mastered). Black text
// reads well on each; the box number is always written beside it, so colour
// is never the only sign.
QColor boxColour(int box);
