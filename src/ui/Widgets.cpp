#include "ui/Widgets.h"

#include "HandCursor.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResource>
#include <QScreen>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

GraphicalButton::GraphicalButton(const QString& caption, QWidget* parent) : QAbstractButton(parent)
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

namespace
{

// The width of a line that is one pixel wide at 1x: whole pixels, so that
// it stays crisp.
int lineWidth(qreal zoom)
{
    return std::max(1, int(std::lround(zoom)));
}

// An outline `width` pixels wide just inside `area`: the top and left edges
// in one colour, then the bottom and right ones over their corners in another.
void drawEdges(QPainter& painter, const QRect& area, int width, const QColor& topLeft,
               const QColor& bottomRight)
{
    painter.fillRect(QRect(area.left(), area.top(), area.width(), width), topLeft);
    painter.fillRect(QRect(area.left(), area.top(), width, area.height()), topLeft);
    painter.fillRect(QRect(area.left(), area.bottom() - width + 1, area.width(), width),
                     bottomRight);
    painter.fillRect(QRect(area.right() - width + 1, area.top(), width, area.height()),
                     bottomRight);
}

} // namespace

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

void GraphicalButton::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

LetterTile::LetterTile(QWidget* parent) : QAbstractButton(parent)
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
    painter.fillRect(area, m_back.isValid() ? m_back : palette().color(QPalette::Button));
    const QColor ink = palette().color(QPalette::ButtonText);
    painter.setPen(isDown() ? ink : palette().color(QPalette::Mid));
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
        emit stepAsked(event->key());
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            click();
        return;
    default:
        QAbstractButton::keyPressEvent(event);
    }
}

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

namespace
{

// A link to a screen reader: its text as its name unless it has one of its
// own, and pressing it as its first action.
class AccessibleLink : public QAccessibleWidget
{
public:
    explicit AccessibleLink(QWidget* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override
    {
        const QString own = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && own.isEmpty())
            return link()->text();
        return own;
    }
    QStringList actionNames() const override
    {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction()) {
            if (link()->isEnabled())
                link()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton* link() const { return static_cast<QAbstractButton*>(widget()); }
};

// Qt knows our own kinds of control by their class names only when they
// derive from one of its own; these two are told to it here.
QAccessibleInterface* accessibleOfOwnKind(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("LinkButton"))
        return new AccessibleLink(widget);
    if (className == QLatin1String("SpokenNotice"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

void tellQtOfOwnKinds()
{
    static const bool told = [] {
        QAccessible::installFactory(accessibleOfOwnKind);
        return true;
    }();
    Q_UNUSED(told);
}

} // namespace

FlatButton::FlatButton(QWidget* parent) : QAbstractButton(parent)
{
    // Tab reaches it, but a click leaves the focus where it was, as it did
    // when these controls were plain pictures.
    setFocusPolicy(Qt::TabFocus);
}

void FlatButton::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    update();
}

void FlatButton::setResourcePicture(const QString& path)
{
    m_resource = path;
    setPicture(resourcePicture(path, devicePixelRatioF(), m_zoom));
}

void FlatButton::setZoom(qreal zoom)
{
    m_zoom = zoom;
    if (!m_resource.isEmpty())
        m_picture = resourcePicture(m_resource, devicePixelRatioF(), zoom);
    update();
}

void FlatButton::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void FlatButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect content;
    if (!m_picture.isNull()) {
        painter.drawPixmap(0, 0, m_picture);
        content = QRect(QPoint(0, 0), m_picture.size());
    }
    if (!text().isEmpty()) {
        QRect written;
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), static_cast<int>(m_alignment.toInt()), text(), &written);
        content |= written.adjusted(-3, -1, 3, 1);
    }
    content &= rect();
    if (hasFocus() && !content.isEmpty()) {
        // A dark ring with a light one inside it, which shows on any picture
        // and any background.
        const int ring = lineWidth(m_zoom);
        drawEdges(painter, content, ring, Qt::black, Qt::black);
        drawEdges(painter, content.adjusted(ring, ring, -ring, -ring), ring, Qt::white, Qt::white);
    }
}

void FlatButton::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

LinkButton::LinkButton(QWidget* parent) : FlatButton(parent)
{
    tellQtOfOwnKinds();
}

SpokenNotice::SpokenNotice(QWidget* parent) : QWidget(parent)
{
    tellQtOfOwnKinds();
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SpokenNotice::say(const QString& text)
{
    // Shown anew, the notice is reported as newly showing, its text as its
    // name: what a screen reader speaks a notification by.
    hide();
    setAccessibleName(text);
    show();
}

RectShape::RectShape(QWidget* parent) : QWidget(parent)
{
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

namespace
{

// The header of a binary Netpbm picture: "P5" or "P6", then the width, the
// height and the largest value, each after white space and comments, then
// one white-space character before the rows.
struct NetpbmHeader {
    int channels = 0; // 1 grey, 3 colour
    int width = 0;
    int height = 0;
    qsizetype rows = 0; // where the rows start
};

std::optional<NetpbmHeader> readNetpbmHeader(QByteArrayView bytes)
{
    qsizetype at = 2;
    auto number = [&]() -> std::optional<int> {
        while (at < bytes.size() &&
               (std::isspace(static_cast<unsigned char>(bytes[at])) || bytes[at] == '#')) {
            if (bytes[at] == '#')
                while (at < bytes.size() && bytes[at] != '\n')
                    ++at;
            else
                ++at;
        }
        int value = 0;
        const qsizetype first = at;
        while (at < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[at])) &&
               value < 100000)
            value = value * 10 + (bytes[at++] - '0');
        if (at == first || value >= 100000)
            return std::nullopt;
        return value;
    };
    if (bytes.size() < 2 || bytes[0] != 'P' || (bytes[1] != '5' && bytes[1] != '6'))
        return std::nullopt;
    NetpbmHeader header;
    header.channels = bytes[1] == '5' ? 1 : 3;
    const std::optional<int> width = number();
    const std::optional<int> height = number();
    const std::optional<int> largest = number();
    if (!width || !height || !largest || *width == 0 || *height == 0 || *largest != 255 ||
        at >= bytes.size() || !std::isspace(static_cast<unsigned char>(bytes[at])))
        return std::nullopt;
    header.width = *width;
    header.height = *height;
    header.rows = at + 1;
    if (bytes.size() - header.rows < qsizetype(header.width) * header.height * header.channels)
        return std::nullopt;
    return header;
}

constexpr int largestPictureScale = 3;

// A ratio a screen or a zoom gives, such as 1.25 or 2, may come with a
// rounding error.
bool isWhole(qreal ratio)
{
    return qAbs(ratio - std::round(ratio)) < 0.01;
}

// The picture of one file, as the 1x pictures have always been read.
//   flags: how a picture decoded from PNG becomes a pixmap
QPixmap readPicture(const QString& path, Qt::ImageConversionFlags flags = Qt::AutoColor)
{
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        const auto* data = resource.data();
        const QByteArrayView bytes(data, resource.size());
        if (const std::optional<NetpbmHeader> header = readNetpbmHeader(bytes)) {
            // The resource lies in the program for as long as it runs, and a
            // picture read from const data is never written to.
            const QImage inPlace(data + header->rows, header->width, header->height,
                                 qsizetype(header->width) * header->channels,
                                 header->channels == 1 ? QImage::Format_Grayscale8
                                                       : QImage::Format_RGB888);
            return QPixmap::fromImage(inPlace, Qt::NoFormatConversion);
        }
    }
    // Told the format, the reader goes straight to Qt's own reader of it.
    // Left to find it, it would first load every image plugin there is to
    // ask whether one of them reads the format better.
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read(), flags);
}

} // namespace

int pictureScale(qreal devicePixelRatio)
{
    if (devicePixelRatio <= 1 || isWhole(devicePixelRatio))
        return std::clamp(int(std::round(devicePixelRatio)), 1, largestPictureScale);
    return std::min(int(std::ceil(devicePixelRatio)), largestPictureScale);
}

QString pictureVersion(const QString& path, int scale)
{
    if (scale <= 1)
        return path;
    const QString suffix = QFileInfo(path).suffix();
    return path.chopped(suffix.size() + 1) + QStringLiteral("@%1x.png").arg(scale);
}

QPixmap resourcePicture(const QString& path, qreal devicePixelRatio, qreal zoom)
{
    if (zoom != 1) {
        // The version for the device pixels of the zoomed place, then told
        // to cover zoom times the place of the 1x picture: at the screen's
        // own ratio when a version has as many pixels as that place.
        QPixmap picture = resourcePicture(path, devicePixelRatio * zoom);
        picture.setDevicePixelRatio(picture.devicePixelRatio() / zoom);
        return picture;
    }

    const int scale = pictureScale(devicePixelRatio);
    if (scale == 1)
        return readPicture(path);

    // A larger skin keeps the 1x one's kind of pixels, one byte a pixel for
    // the grey ones, rather than four.
    const QString suffix = QFileInfo(path).suffix();
    const bool skin = suffix == QLatin1String("pgm") || suffix == QLatin1String("ppm");
    QPixmap picture =
        readPicture(pictureVersion(path, scale), skin ? Qt::NoFormatConversion : Qt::AutoColor);
    if (picture.isNull())
        return readPicture(path); // no larger version: Qt enlarges the 1x one
    if (isWhole(devicePixelRatio) || devicePixelRatio > scale) {
        picture.setDevicePixelRatio(scale);
        return picture;
    }

    // Shrunk here, once, averaging pixels: a painter shrinking it at each
    // paint would pick pixels instead, and the words and edges would suffer.
    const QSizeF oneX = QSizeF(picture.size()) / scale;
    QImage image = picture.toImage();
    const QImage::Format format = image.format();
    image = image.scaled((oneX * devicePixelRatio).toSize(), Qt::IgnoreAspectRatio,
                         Qt::SmoothTransformation);
    if (skin)
        image.convertTo(format);
    picture = QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

void paintPendingUpdates(QWidget* window)
{
    // A control that changes marks its area dirty, and the window's repaint
    // manager posts one UpdateRequest to the window, which paints the dirty
    // areas and sends those alone to the screen. A control that is shown
    // first posts itself an UpdateLater, which marks its area when it is
    // delivered. Delivering these two kinds now, and no other event, is the
    // paint that the event loop would have done next; repaint() would paint
    // the whole window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
    QCoreApplication::sendPostedEvents(window->window(), QEvent::UpdateRequest);
}

void centreOnScreen(QWidget* window)
{
    if (const QScreen* screen = window->screen()) {
        // A window is moved by its frame, which the desktop draws around it.
        QRect frame(QPoint(), window->frameGeometry().size());
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QString speakable(const QString& caption)
{
    QString spoken = caption.trimmed();
    while (spoken.endsWith(QChar(u'…')) || spoken.endsWith(QLatin1Char(':')))
        spoken = spoken.chopped(1).trimmed();
    return spoken;
}

void setCaption(QAbstractButton* control, const QString& caption)
{
    control->setText(caption);
    control->setAccessibleName(speakable(caption));
}
