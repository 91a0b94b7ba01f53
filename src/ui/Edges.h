#pragma once

// Lines that are one pixel wide at 1x, as the bevels, focus rings and
// outlines of our controls are: whole pixels wide at any zoom, so that they
// stay crisp.

#include <QColor>
#include <QRect>

class QPainter;

// The width of such a line at a zoom.
int lineWidth(qreal zoom);

// An outline `width` pixels wide just inside `area`: the top and left edges
// in one colour, then the bottom and right ones over their corners in another.
void drawEdges(QPainter& painter, const QRect& area, int width, const QColor& topLeft,
               const QColor& bottomRight);
