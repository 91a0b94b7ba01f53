#pragma once

// The main window's zoom and full screen, and their keys. Ctrl+Plus and
// Ctrl+Minus step the zoom through zoomSteps, as far as the window fits the
// free area of its screen, and Ctrl+0 goes back to 100 %; at each step the
// window has a fixed size and stands in the middle of its screen. F11 shows
// it full screen, its layout as large as the screen holds it, in the middle,
// the rest in the dark skin's paper, mirrored at the layout's edges so that
// it runs on without a seam; F11 again leaves, and so does Esc on the menu
// (the main window's). Nothing of it is stored: each run starts at 100 %, on
// top of whatever scale the desktop gives the screen.
//
// Every window of ours that the main window owns, such as the Options window,
// follows the main window's zoom.

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QRect>

#include <functional>

class QWidget;
struct SkinPictures;

class WindowZoom : public QObject
{
    Q_OBJECT
public:
    // window: the main window, laid out at 1x; it owns the zoom and its keys.
    // The skin pictures are read again for each zoom, and skinsLoaded then
    // shows them in the window. backdrop: where the window's dark picture
    // lies at 1x, which full screen carries on to the screen's edges.
    WindowZoom(QWidget* window, SkinPictures& skins, const QRect& backdrop,
               std::function<void()> skinsLoaded);

    // How much larger than at 1x the window is laid out now.
    qreal zoom() const { return m_zoom; }
    bool isFullScreen() const { return m_fullScreen; }

    // The zoom keys. In full screen they do nothing: the screen sets the size.
    void zoomIn();
    void zoomOut();
    void resetZoom();
    void toggleFullScreen();

    // From the first show on, the pictures follow the pixel ratio of the
    // screen the window is on.
    void followScreen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool fits(qreal zoom) const;
    void setWindowedZoom(qreal zoom);
    void fitToScreen();
    void layOut(qreal zoom, QPoint offset);
    // Full screen: what lies beside the layout, the dark picture mirrored.
    void fillAround();

    QWidget* m_window;
    SkinPictures& m_skins;
    QRect m_backdrop;
    std::function<void()> m_skinsLoaded;
    qreal m_zoom = 1;
    qreal m_windowedZoom = 1; // the step to go back to from full screen
    QPoint m_offset;          // of the layout in the window, in full screen
    QColor m_windowColour;    // the window's own background, out of full screen
    qreal m_pictureRatio = 0; // the screen's pixel ratio the pictures were read for
    bool m_fullScreen = false;
    bool m_watching = false;
};
