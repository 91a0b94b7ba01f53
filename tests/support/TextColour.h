#pragma once

// The colour a control writes its text in, and the colours of judged answers.

#include <QColor>
#include <QPalette>
#include <QWidget>

inline QColor textColour(const QWidget* w)
{
    return w->palette().color(QPalette::WindowText);
}

inline const QColor kRightGreen(0x00, 0x8A, 0x00);
inline const QColor kWrongRed(0xFF, 0x00, 0x00);
inline const QColor kWaitingBlack(0x00, 0x00, 0x00);
