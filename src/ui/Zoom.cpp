#include "ui/Zoom.h"

#include "ui/ClickLabel.h"
#include "ui/FlatButton.h"
#include "ui/GraphicalButton.h"
#include "ui/RectShape.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QProxyStyle>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace
{

int zoomedLength(int length, qreal zoom)
{
    return int(std::lround(length * zoom));
}

// A font at a zoom: at 1x as it was set; otherwise in whole pixels, never
// more than zoom times those it is drawn in at 1x, so that a text that fits
// its control at 1x fits it at every zoom.
//   points: its size at 1x, or 0 for a font sized in pixels
//   pixels: the pixels it is drawn in at 1x
void zoomFont(QFont& font, qreal points, int pixels, qreal zoom)
{
    if (zoom == 1 && points > 0)
        font.setPointSizeF(points);
    else
        font.setPixelSize(std::max(1, int(std::floor(pixels * zoom + 0.001))));
}

// The desktop's style, with the indicators of check boxes and option buttons
// and the gap after them at the zoom: it draws an indicator to the size it
// is given, and would keep it at its 1x size beside a larger caption.
class ZoomStyle : public QProxyStyle
{
public:
    void setZoom(qreal zoom) { m_zoom = zoom; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override
    {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
            return zoomedLength(size, m_zoom);
        default:
            return size;
        }
    }

private:
    qreal m_zoom = 1;
};

} // namespace

QRect zoomedRect(const QRect& rect, qreal zoom)
{
    const int left = zoomedLength(rect.left(), zoom);
    const int top = zoomedLength(rect.top(), zoom);
    return QRect(left, top, zoomedLength(rect.left() + rect.width(), zoom) - left,
                 zoomedLength(rect.top() + rect.height(), zoom) - top);
}

QSize zoomedSize(const QSize& size, qreal zoom)
{
    return QSize(zoomedLength(size.width(), zoom), zoomedLength(size.height(), zoom));
}

LayoutZoom& LayoutZoom::of(QWidget* window)
{
    if (auto* zoom = window->findChild<LayoutZoom*>(QString(), Qt::FindDirectChildrenOnly))
        return *zoom;
    return *new LayoutZoom(window);
}

LayoutZoom::LayoutZoom(QWidget* window)
    : QObject(window), m_window(window), m_baseSize(window->size()),
      m_basePoints(window->font().pointSizeF()), m_basePixels(QFontInfo(window->font()).pixelSize())
{
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->window() != window)
            continue; // a control of a window of its own, such as a dialog
        Placed placed;
        placed.widget = widget;
        placed.rect = widget->geometry();
        placed.onWindow = widget->parentWidget() == window;
        // A control without a font of its own takes its parent's, and so the
        // window's, which the zoom sets too.
        if (widget->testAttribute(Qt::WA_SetFont)) {
            placed.points = std::max(0.0, widget->font().pointSizeF());
            placed.pixels = QFontInfo(widget->font()).pixelSize();
        }
        m_placed.push_back(placed);
    }
}

LayoutZoom::~LayoutZoom()
{
    // A control that outlives the zoom goes back to the desktop's style.
    for (const Placed& placed : m_placed)
        if (placed.widget && m_style && placed.widget->style() == m_style)
            placed.widget->setStyle(nullptr);
}

void LayoutZoom::apply(qreal zoom, QPoint offset)
{
    const bool updates = m_window->updatesEnabled();
    m_window->setUpdatesEnabled(false);
    m_zoom = zoom;
    m_offset = offset;
    if (zoom != 1 && !m_style) {
        auto* style = new ZoomStyle;
        style->setParent(this);
        m_style = style;
    }
    if (m_style)
        static_cast<ZoomStyle*>(m_style)->setZoom(zoom);

    QFont windowFont = m_window->font();
    zoomFont(windowFont, m_basePoints, m_basePixels, zoom);
    m_window->setFont(windowFont);
    for (const Placed& placed : m_placed) {
        QWidget* widget = placed.widget;
        if (!widget)
            continue;
        // The place first: a picture is fitted to it.
        widget->setGeometry(
            zoomedRect(placed.rect, zoom).translated(placed.onWindow ? offset : QPoint()));
        if (placed.pixels > 0) {
            // The font as it is now, which may be underlined since, at the
            // size of the zoom.
            QFont font = widget->font();
            zoomFont(font, placed.points, placed.pixels, zoom);
            widget->setFont(font);
        }
        if (auto* button = qobject_cast<GraphicalButton*>(widget))
            button->setZoom(zoom);
        else if (auto* flat = qobject_cast<FlatButton*>(widget))
            flat->setZoom(zoom);
        else if (auto* label = qobject_cast<ClickLabel*>(widget))
            label->reloadPicture(zoom);
        else if (auto* shape = dynamic_cast<RectShape*>(widget))
            shape->setZoom(zoom);
        else if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget))
            widget->setStyle(zoom == 1 ? nullptr : m_style);
    }
    m_window->setUpdatesEnabled(updates);
}

void LayoutZoom::place(QWidget* widget, const QRect& rect)
{
    auto placed = std::find_if(m_placed.begin(), m_placed.end(),
                               [widget](const Placed& p) { return p.widget == widget; });
    if (placed == m_placed.end())
        return widget->setGeometry(rect); // not of this window: as it is asked
    placed->rect = rect;
    widget->setGeometry(
        zoomedRect(rect, m_zoom).translated(placed->onWindow ? m_offset : QPoint()));
}

void LayoutZoom::applyToWindow(qreal zoom)
{
    const bool updates = m_window->updatesEnabled();
    m_window->setUpdatesEnabled(false);
    if (m_window->minimumSize() == m_window->maximumSize())
        m_window->setFixedSize(zoomedSize(m_baseSize, zoom));
    else
        m_window->resize(zoomedSize(m_baseSize, zoom));
    apply(zoom);
    m_window->setUpdatesEnabled(updates);
}
