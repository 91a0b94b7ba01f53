#include "app/WindowZoom.h"

#include "app/SkinPictures.h"
#include "ui/Colours.h"
#include "ui/OnScreen.h"
#include "ui/Zoom.h"

#include <QChildEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace
{

// Two zooms closer than this are the same step.
constexpr qreal kSameZoom = 0.001;

// The mean colour of the dark skin: the bars beside the layout in full
// screen read as more of the window's background.
QColor darkSkinColour()
{
    return rgb(0x383838);
}

} // namespace

WindowZoom::WindowZoom(QWidget* window, SkinPictures& skins, const QRect& backdrop,
                       std::function<void()> skinsLoaded)
    : QObject(window), m_window(window), m_skins(skins), m_backdrop(backdrop),
      m_skinsLoaded(std::move(skinsLoaded)), m_pictureRatio(window->devicePixelRatioF())
{
    auto shortcut = [this](const QList<QKeySequence>& keys, void (WindowZoom::*action)(),
                           bool autoRepeat) {
        auto* key = new QShortcut(m_window);
        key->setKeys(keys);
        key->setContext(Qt::WindowShortcut);
        key->setAutoRepeat(autoRepeat);
        connect(key, &QShortcut::activated, this, action);
    };
    // Ctrl+= is Ctrl+Plus without Shift on an English keyboard, and the
    // keypad's keys count as the main ones. On a Czech or Slovak keyboard
    // the unshifted number row has + where 1 is and é where 0 is.
    shortcut({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
             &WindowZoom::zoomIn, true);
    shortcut({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &WindowZoom::zoomOut, true);
    shortcut({QKeySequence(Qt::CTRL | Qt::Key_0), QKeySequence(Qt::CTRL | Qt::Key_Eacute)},
             &WindowZoom::resetZoom, false);
    // A held F11 must not flip the window in and out of full screen.
    shortcut({QKeySequence(Qt::Key_F11)}, &WindowZoom::toggleFullScreen, false);
}

void WindowZoom::zoomIn()
{
    if (m_fullScreen)
        return;
    const auto next = std::find_if(zoomSteps.begin(), zoomSteps.end(),
                                   [this](qreal step) { return step > m_zoom + kSameZoom; });
    if (next != zoomSteps.end() && fits(*next))
        setWindowedZoom(*next);
}

void WindowZoom::zoomOut()
{
    if (m_fullScreen)
        return;
    const auto below = std::find_if(zoomSteps.rbegin(), zoomSteps.rend(),
                                    [this](qreal step) { return step < m_zoom - kSameZoom; });
    if (below != zoomSteps.rend())
        setWindowedZoom(*below);
}

void WindowZoom::resetZoom()
{
    if (!m_fullScreen && qAbs(m_zoom - 1) > kSameZoom)
        setWindowedZoom(1);
}

bool WindowZoom::fits(qreal zoom) const
{
    const QScreen* screen = m_window->screen();
    if (!screen)
        return false;
    // The window's frame, which the desktop draws around it, must fit too.
    const QSize frame = m_window->frameGeometry().size() - m_window->size();
    const QSize wanted = zoomedSize(LayoutZoom::of(m_window).baseSize(), zoom) + frame;
    const QSize room = screen->availableGeometry().size();
    return wanted.width() <= room.width() && wanted.height() <= room.height();
}

void WindowZoom::setWindowedZoom(qreal zoom)
{
    m_zoom = zoom;
    m_windowedZoom = zoom;
    m_offset = QPoint();
    layOut(zoom, m_offset);
    centreOnScreen(m_window);
    // At 100 % the window needs no filter: nothing of it is zoomed.
    if (m_watching != (zoom != 1)) {
        m_watching = zoom != 1;
        if (m_watching)
            m_window->installEventFilter(this);
        else
            m_window->removeEventFilter(this);
    }
}

void WindowZoom::toggleFullScreen()
{
    // The 1x layout is noted before anything changes.
    LayoutZoom::of(m_window);
    QPalette palette = m_window->palette();
    if (!m_fullScreen) {
        m_fullScreen = true;
        m_windowColour = palette.color(QPalette::Window);
        palette.setColor(QPalette::Window, darkSkinColour());
        m_window->setPalette(palette);
        m_window->setMinimumSize(0, 0);
        m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Without a window manager the program sizes the window itself;
        // first, since a window that is given a size is no longer full screen.
        if (const QScreen* screen = m_window->screen())
            m_window->setGeometry(screen->geometry());
        m_window->setWindowState(m_window->windowState() | Qt::WindowFullScreen);
        if (!m_watching) {
            m_watching = true;
            m_window->installEventFilter(this);
        }
        fitToScreen();
        return;
    }
    m_fullScreen = false;
    palette.setColor(QPalette::Window, m_windowColour);
    m_window->setPalette(palette);
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowFullScreen);
    setWindowedZoom(m_windowedZoom);
}

void WindowZoom::fitToScreen()
{
    const QSize base = LayoutZoom::of(m_window).baseSize();
    const QSize room = m_window->size();
    const qreal zoom =
        std::min(qreal(room.width()) / base.width(), qreal(room.height()) / base.height());
    const QSize shown = zoomedSize(base, zoom);
    const QPoint offset((room.width() - shown.width()) / 2, (room.height() - shown.height()) / 2);
    if (qAbs(zoom - m_zoom) < kSameZoom / 10 && offset == m_offset)
        return;
    m_zoom = zoom;
    m_offset = offset;
    layOut(zoom, offset);
}

void WindowZoom::layOut(qreal zoom, QPoint offset)
{
    LayoutZoom& layout = LayoutZoom::of(m_window);
    // One paint, when everything has its new place and picture.
    m_window->setUpdatesEnabled(false);
    if (!m_fullScreen)
        m_window->setFixedSize(zoomedSize(layout.baseSize(), zoom));
    layout.apply(zoom, offset);
    m_pictureRatio = m_window->devicePixelRatioF();
    m_skins.load(m_pictureRatio, zoom);
    m_skinsLoaded();
    if (m_fullScreen)
        fillAround();
    m_window->setUpdatesEnabled(true);

    // The windows of ours it owns, shown or not.
    for (QObject* child : m_window->children()) {
        auto* window = qobject_cast<QWidget*>(child);
        if (window && window->isWindow())
            LayoutZoom::of(window).applyToWindow(zoom);
    }
}

void WindowZoom::fillAround()
{
    const QPixmap& dark = m_skins.darkBackground;
    const QRect shown = zoomedRect(m_backdrop, m_zoom).translated(m_offset);
    if (dark.isNull() || shown.isEmpty())
        return;
    // The picture where the window shows it, and beside it, on every side,
    // the picture turned over at that edge: each bar begins with the very
    // pixels that the picture ends with, and runs on as its mirror image.
    const qreal ratio = m_window->devicePixelRatioF();
    QPixmap fill(m_window->size() * ratio);
    fill.setDevicePixelRatio(ratio);
    fill.fill(darkSkinColour()); // a screen wider than three pictures

    QPainter painter(&fill);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage picture = dark.toImage();
    for (int across = -1; across <= 1; ++across) {
        for (int down = -1; down <= 1; ++down) {
            const QRect place = shown.translated(across * shown.width(), down * shown.height());
            if (!place.intersects(QRect(QPoint(), m_window->size())))
                continue;
            painter.drawImage(place, picture.mirrored(across != 0, down != 0));
        }
    }
    painter.end();
    QPalette palette = m_window->palette();
    palette.setBrush(QPalette::Window, QBrush(darkSkinColour(), fill));
    m_window->setPalette(palette);
}

void WindowZoom::followScreen()
{
    QWindow* handle = m_window->windowHandle();
    if (!handle)
        return;
    connect(handle, &QWindow::screenChanged, this, [this] {
        if (m_window->devicePixelRatioF() != m_pictureRatio)
            layOut(m_zoom, m_offset);
    });
}

bool WindowZoom::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window)
        return false;
    if (event->type() == QEvent::Resize && m_fullScreen) {
        fitToScreen();
    } else if (event->type() == QEvent::ChildPolished) {
        // A window of ours made while the main window is zoomed, as it is
        // first shown.
        auto* window = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
        if (window && window->isWindow()) {
            LayoutZoom& layout = LayoutZoom::of(window);
            if (qAbs(layout.zoom() - m_zoom) > kSameZoom / 10)
                layout.applyToWindow(m_zoom);
        }
    }
    return false;
}
