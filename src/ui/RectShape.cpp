/*
 * Paints the outline in the palette's text colour, with its width following the zoom; setZoom
 * schedules a repaint so the new width shows.
 */
#include "ui/RectShape.h"

#include "ui/Edges.h"

#include <QPainter>

RectShape::RectShape(QWidget* parent) : QWidget(parent)
{
    // Clicks pass through to the controls beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RectShape::setZoom(qreal zoom)
{
    m_zoom = zoom;
    update();
}

void RectShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor outline = palette().color(QPalette::WindowText);
    drawEdges(painter, rect(), lineWidth(m_zoom), outline, outline);
}
