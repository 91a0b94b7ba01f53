/*
 * A letter tile is a button that paints its own face: the colour set from outside, a frame that
 * darkens while pressed, centred text and a dotted focus mark. Arrow, Home and End keys leave as
 * stepAsked with the key, and the rest go to EnterButton.
 */
#include "ui/LetterTile.h"

#include "ui/HandPointer.h"

#include <QKeyEvent>
#include <QPainter>

LetterTile::LetterTile(QWidget* parent) : EnterButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(handCursor());
}

void LetterTile::setBackColour(const QColor& colour)
{
    m_back = colour;
    update();
}

void LetterTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    // A default QColor is invalid, so a tile whose colour was never set shows the palette's button
    // colour.
    painter.fillRect(area, m_back.isValid() ? m_back : palette().color(QPalette::Button));
    const QColor ink = palette().color(QPalette::ButtonText);
    painter.setPen(isDown() ? ink : palette().color(QPalette::Mid));
    // Shrinking by one pixel keeps the right and bottom frame lines inside the widget.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.setPen(ink);
    painter.setFont(font());
    painter.drawText(isDown() ? area.translated(1, 1) : area, Qt::AlignCenter, text());
    if (hasFocus()) {
        // The mark of the graphical buttons, two pixels of dots in the ink.
        painter.setPen(QPen(ink, 2, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(area).adjusted(2, 2, -2, -2));
    }
}

void LetterTile::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        // Returning here keeps these keys from EnterButton.
        emit stepAsked(event->key());
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held Enter plays the letter once, and its repeats stop here.
        if (event->isAutoRepeat())
            return;
        break;
    default:
        break;
    }
    EnterButton::keyPressEvent(event);
}
