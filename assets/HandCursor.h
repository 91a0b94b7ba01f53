#pragma once

#include <QPoint>

// The hot spot of the pointing hand (":/cursor/hand.png" and
// ":/cursor/hand.cur"): the tip of the index finger. Qt does not read the
// hot spot stored in a cursor file, so whoever builds the QCursor passes it.
QPoint handCursorHotSpot();
