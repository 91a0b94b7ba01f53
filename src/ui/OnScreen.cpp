#include "ui/OnScreen.h"

#include <QCoreApplication>
#include <QScreen>
#include <QWidget>

void paintPendingUpdates(QWidget* window)
{
    // A control that changes marks its area dirty, and the window's repaint
    // manager posts one UpdateRequest to the window, which paints the dirty
    // areas and sends those alone to the screen. A control that is shown
    // first posts itself an UpdateLater, which marks its area when it is
    // delivered. Delivering these two kinds now, and no other event, is the
    // paint that the event loop would have done next; repaint() would paint
    // the whole window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    QCoreApplication::sendPostedEvents(window->window(), QEvent::UpdateRequest);
}

void centreOnScreen(QWidget* window)
{
    if (const QScreen* screen = window->screen()) {
        // A window is moved by its frame, which the desktop draws around it.
        QRect frame(QPoint(), window->frameGeometry().size());
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}
