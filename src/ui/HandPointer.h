#pragma once

// The program's pointing hand, which on the answer slots doubles as the
// mark of a slot that plays its letter when clicked.

#include <QCursor>

class QWidget;

// The pointing-hand cursor of the program (hot spot at the fingertip), drawn
// from the version of its picture for the primary screen's pixel ratio.
const QCursor& handCursor();

// A control's pointer is either the hand or the ordinary one.
void setHandPointer(QWidget* widget, bool hand);
bool hasHandPointer(const QWidget* widget);
