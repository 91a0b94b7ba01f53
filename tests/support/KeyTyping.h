#pragma once

// Typing into the window as a keyboard would: the key event goes to the widget
// that holds the focus and carries the character, Czech ones included.

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

inline void typeChar(const QString& ch, QWidget* target = nullptr)
{
    QWidget* to = target ? target : QApplication::focusWidget();
    if (!to)
        to = QApplication::activeWindow();
    const char16_t u = ch.isEmpty() ? 0 : ch.front().toUpper().unicode();
    const int key = (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ? int(u) : Qt::Key_unknown;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, ch);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, ch);
    QApplication::sendEvent(to, &release);
}
