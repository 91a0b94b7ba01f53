#include "ui/ClickLabel.h"

#include "ui/Pictures.h"

#include <QMouseEvent>

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void ClickLabel::setPicture(const QPixmap& picture, bool stretched)
{
    // A stretched picture made at the label's size is shown as it is. Any
    // other is scaled by QLabel when it paints, which keeps a scaled copy
    // beside the picture and takes time at the first paint. A picture for a
    // fractional pixel ratio is a fraction of a pixel larger or smaller.
    setScaledContents(stretched && picture.deviceIndependentSize().toSize() != size());
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setPixmap(picture);
}

void ClickLabel::setResourcePicture(const QString& path, bool stretched, qreal zoom)
{
    m_resource = path;
    m_stretched = stretched;
    setPicture(resourcePicture(path, devicePixelRatioF(), zoom), stretched);
}

void ClickLabel::reloadPicture(qreal zoom)
{
    if (!m_resource.isEmpty())
        setPicture(resourcePicture(m_resource, devicePixelRatioF(), zoom), m_stretched);
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}
