#include "ui/HandPointer.h"

#include "HandCursor.h"
#include "ui/Pictures.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace
{

QCursor makeHandCursor()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1;
    const int scale = pictureScale(ratio);
    const QPixmap picture = resourcePicture(QStringLiteral(":/cursor/hand.png"), ratio);
    // Qt ignores the hot spot stored in a cursor file, so it is passed here,
    // in the layout's pixels as Qt documents it. Qt's X11 cursors take it
    // as it is, though, in the picture's own pixels.
    QPoint hotSpot = handCursorHotSpot();
    if (scale > 1 && QGuiApplication::platformName() == QLatin1String("xcb"))
        hotSpot =
            (QPointF(handCursorHotSpot(scale)) * (picture.devicePixelRatio() / scale)).toPoint();
    return QCursor(picture, hotSpot.x(), hotSpot.y());
}

} // namespace

const QCursor& handCursor()
{
    static const QCursor cursor = makeHandCursor();
    return cursor;
}

void setHandPointer(QWidget* widget, bool hand)
{
    if (hand)
        widget->setCursor(handCursor());
    else
        widget->unsetCursor();
}

bool hasHandPointer(const QWidget* widget)
{
    return widget->testAttribute(Qt::WA_SetCursor) && widget->cursor().shape() == Qt::BitmapCursor;
}
