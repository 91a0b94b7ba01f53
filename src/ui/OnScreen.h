#pragma once

// What a window of the program asks of the screen it is on.

class QWidget;

// Paints what the window's controls have asked to have painted since it last
// painted, and sends just that to the screen, now: nothing else is painted
// again, and no input or timer is handled meanwhile. The window calls it
// before a recording blocks the thread, so that the changes of the handler
// that queued it are seen while it plays.
void paintPendingUpdates(QWidget* window);

// Places a window in the middle of the free area of the screen it is on.
void centreOnScreen(QWidget* window);
