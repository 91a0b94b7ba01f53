/*
 * Makes Enter click the button, once per press.
 */
#include "ui/EnterButton.h"

#include <QKeyEvent>

EnterButton::EnterButton(QWidget* parent) : QAbstractButton(parent) {}

void EnterButton::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat()) {
        click();
        return;
    }
    // Repeated Enters and all other keys get the base handling.
    QAbstractButton::keyPressEvent(event);
}
