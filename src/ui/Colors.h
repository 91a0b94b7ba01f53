#pragma once

#include <QColor>
#include <QtGlobal>

// Colours in this program are written as &HBBGGRR values (blue, green, red
// bytes), the notation the layout and the grade table use. This is the one
// place that turns them into QColor.
inline QColor vbColor(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// The desktop colours that some controls take instead of a fixed value.
enum class SystemColor { ScrollBars, InactiveBorder, WindowBackground, WindowText, ButtonText };

QColor systemColor(SystemColor which);

// The grade's and the level's colours as the grade label shows them, on the
// dark border of the window.
QColor gradeShade(quint32 bgr);
// The colour of a box in "My letters", from a light red for box 0 (new or
// weak) through amber and yellow to a green for box 5 (mastered). Black text
// reads well on each; the box number is always written beside it, so colour
// is never the only sign.
QColor boxColour(int box);
