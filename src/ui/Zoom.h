#pragma once

// The zoom of a window of ours: its layout drawn larger as a whole. The
// layout stays what the twips give at 1x; a zoom places every control at its
// 1x rectangle times the zoom and sets every font to its 1x size times the
// zoom (in whole pixels, never more), so that text is drawn at the larger
// size, never enlarged as a picture. Lines, marks and pictures follow: pictures come in the version
// for the screen's pixel ratio times the zoom (see resourcePicture).

#include <QObject>
#include <QPointer>
#include <QRect>

#include <array>
#include <vector>

class QStyle;
class QWidget;

// The zoom steps, from the window's own size up.
inline constexpr std::array<qreal, 6> zoomSteps{1.0, 1.25, 1.5, 2.0, 2.5, 3.0};

// A rectangle of the 1x layout at a zoom. Each edge is placed on its own, so
// that controls that meet at 1x meet at every zoom, and every edge lies
// within half a pixel of where the zoom puts it.
QRect zoomedRect(const QRect& rect, qreal zoom);
QSize zoomedSize(const QSize& size, qreal zoom);

class LayoutZoom : public QObject
{
    Q_OBJECT
public:
    // The zoom of a window and of the controls in it; a window it owns, such
    // as a dialog, has a zoom of its own. Made at the first call, which must
    // come while the window is still laid out at 1x: it notes the places and
    // the font sizes of that moment.
    static LayoutZoom& of(QWidget* window);

    qreal zoom() const { return m_zoom; }
    // The window's size at 1x.
    QSize baseSize() const { return m_baseSize; }

    // Lays the controls out at zoom times their 1x places, those of the
    // window itself moved by offset (its size is the caller's), fonts at zoom
    // times their 1x sizes, lines and pictures to match. The window is
    // painted once, when everything has its new place.
    void apply(qreal zoom, QPoint offset = QPoint());
    // Moves a control that the window places anew as it is used (a tile of
    // My letters) to rect of the 1x layout, at the zoom of now and of every
    // later zoom.
    void place(QWidget* widget, const QRect& rect);
    // The same for the window as a whole: it becomes zoom times its 1x
    // size, a fixed size when it has one.
    void applyToWindow(qreal zoom);

    ~LayoutZoom() override;

private:
    explicit LayoutZoom(QWidget* window);

    struct Placed {
        QPointer<QWidget> widget;
        QRect rect;            // at 1x, in its parent
        qreal points = 0;      // the font's size at 1x, when the widget sets its own...
        int pixels = 0;        // ...and the pixels it is drawn in (0: its parent's font)
        bool onWindow = false; // a child of the window itself, moved by the offset
    };

    QWidget* m_window;
    QSize m_baseSize;
    qreal m_basePoints = 0; // the window's own font at 1x, and its pixels
    int m_basePixels = 0;
    std::vector<Placed> m_placed;
    QStyle* m_style = nullptr; // the indicators of check boxes and option buttons
    qreal m_zoom = 1;
    QPoint m_offset;
};
