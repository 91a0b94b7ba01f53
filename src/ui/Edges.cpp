/*
 * Paints the whole-pixel edges of the bevelled and ringed controls.
 */
#include "ui/Edges.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

int lineWidth(qreal zoom)
{
    // A zoom of 1.5 rounds to 2; any zoom below 0.5 still gives 1.
    return std::max(1, int(std::lround(zoom)));
}

void drawEdges(QPainter& painter, const QRect& area, int width, const QColor& topLeft,
               const QColor& bottomRight)
{
    painter.fillRect(QRect(area.left(), area.top(), area.width(), width), topLeft);
    painter.fillRect(QRect(area.left(), area.top(), width, area.height()), topLeft);
    // QRect's bottom() is its last row, hence the + 1.
    painter.fillRect(QRect(area.left(), area.bottom() - width + 1, area.width(), width),
                     bottomRight);
    painter.fillRect(QRect(area.right() - width + 1, area.top(), width, area.height()),
                     bottomRight);
}
