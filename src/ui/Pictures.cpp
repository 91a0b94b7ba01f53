#include "ui/Pictures.h"

#include <QFileInfo>
#include <QImageReader>
#include <QResource>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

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

// The picture of one file: a binary Netpbm resource where it lies, any
// other through Qt's reader of its format.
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
