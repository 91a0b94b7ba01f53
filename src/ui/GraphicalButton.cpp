#include "ui/GraphicalButton.h"

#include "ui/Edges.h"

#include <QPainter>

GraphicalButton::GraphicalButton(const QString& caption, QWidget* parent) : EnterButton(parent)
{
    setText(caption);
    setFocusPolicy(Qt::StrongFocus);
}

void GraphicalButton::setPictures(const QPixmap& normal, const QPixmap& pressed,
                                  const QPixmap& disabled)
{
    m_normal = normal;
    m_pressed = pressed;
    m_disabled = disabled;
    update();
}

void GraphicalButton::setBackColour(const QColor& colour)
{
    m_back = colour;
    update();
}

void GraphicalButton::setZoom(qreal zoom)
{
    m_zoom = zoom;
    update();
}

void GraphicalButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    const bool down = isDown();

    painter.fillRect(area, m_back.isValid() ? m_back : palette().color(QPalette::Button));

    const QPixmap& picture = !isEnabled() ? m_disabled : down ? m_pressed : m_normal;
    if (!picture.isNull()) {
        // Centred by its size in the layout's pixels, and drawn at its own
        // pixel ratio, pixel for pixel.
        QRect target(QPoint(0, 0), picture.deviceIndependentSize().toSize());
        target.moveCenter(area.center());
        painter.drawPixmap(target.topLeft(), picture);
    }

    // A raised or sunken bevel, one pixel at 1x, like the desktop's push buttons.
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Shadow);
    const int bevel = lineWidth(m_zoom);
    drawEdges(painter, area, bevel, down ? dark : light, down ? light : dark);

    QRect textArea = area;
    if (down)
        textArea.translate(bevel, bevel);
    painter.setFont(font());
    painter.setPen(isEnabled() ? palette().color(QPalette::ButtonText)
                               : palette().color(QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(textArea, Qt::AlignCenter | Qt::TextShowMnemonic, text());

    if (hasFocus()) {
        // A mark that a keyboard user sees at a glance: two pixels (at 1x)
        // of dots in the caption's colour along the edge, over the bevel, so
        // that it keeps clear of the caption even on the small Exit button.
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 2 * m_zoom, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(area).adjusted(m_zoom, m_zoom, -m_zoom, -m_zoom));
    }
}
