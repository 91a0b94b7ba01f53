#pragma once

#include <QPoint>

// The hot spot of the pointing hand (":/cursor/hand.png" and
// ":/cursor/hand.cur"): the tip of the index finger. Qt does not read the
// hot spot stored in a cursor file, so whoever builds the QCursor passes it.
// For the larger versions of the picture (hand@2x.png, hand@3x.png), the
// same point in their pixels: the top pixel of the fingertip.
QPoint handCursorHotSpot(int scale = 1);
