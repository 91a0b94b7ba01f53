// The embedded pictures reach the program in the formats and sizes the
// windows lay out, and Qt reads every one of them, in each of their versions
// for scaling screens; the icons and the cursor hold the images their
// formats promise; the logos leave the maker's name to the label that prints it.

#include "HandCursor.h"
#include "app/SplashWindow.h"
#include "modes/Modes.h"
#include "ui/Credits.h"
#include "ui/HandPointer.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"

#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QSet>
#include <QtEndian>
#include <QtTest>
#include <memory>

namespace
{

QByteArray resourceBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

quint16 le16(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 le32(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// One image of an .ico or .cur file as its directory and its bitmap header
// describe it.
struct DirectoryEntry {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    int hotSpotX = 0; // cursors only
    int hotSpotY = 0;
};

// Reads the directory of an .ico (type 1) or .cur (type 2) file. The bit
// depth comes from each image's own bitmap header, which is what a reader
// decodes; the directory's copy of it is optional in the format.
QList<DirectoryEntry> readDirectory(const QByteArray& bytes, int expectedType)
{
    QList<DirectoryEntry> entries;
    if (bytes.size() < 6 || le16(bytes, 0) != 0 || le16(bytes, 2) != expectedType)
        return entries;
    const int count = le16(bytes, 4);
    for (int i = 0; i < count; ++i) {
        const qsizetype at = 6 + 16 * i;
        if (bytes.size() < at + 16)
            return {};
        const quint32 offset = le32(bytes, at + 12);
        if (bytes.size() < qsizetype(offset) + 16)
            return {};
        DirectoryEntry entry;
        entry.width = quint8(bytes[at]) == 0 ? 256 : quint8(bytes[at]);
        entry.height = quint8(bytes[at + 1]) == 0 ? 256 : quint8(bytes[at + 1]);
        entry.hotSpotX = le16(bytes, at + 4);
        entry.hotSpotY = le16(bytes, at + 6);
        entry.bitsPerPixel = le16(bytes, offset + 14);
        entries.append(entry);
    }
    return entries;
}

// The picture over a mid grey, as 32-bit RGB: its transparent pixels take
// the grey, whatever colour they hold.
QImage onGrey(QImage picture)
{
    // Pixel for pixel, whatever ratio the reader gave a version's picture.
    picture.setDevicePixelRatio(1);
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(QColor(0x80, 0x80, 0x80));
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
    return flat;
}

// How far apart two pictures of one size are: the mean difference of a
// colour channel, over the pixels averaged in blocks of `block` x `block`.
// The blocks let a picture with finer detail or grain pass for the same
// picture, but not one with anything moved or missing.
double apart(const QImage& a, const QImage& b, int block)
{
    const QSize coarse(std::max(1, a.width() / block), std::max(1, a.height() / block));
    const QImage ca = onGrey(a).scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage cb = onGrey(b).scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double sum = 0;
    for (int y = 0; y < coarse.height(); ++y) {
        for (int x = 0; x < coarse.width(); ++x) {
            const QRgb pa = ca.pixel(x, y);
            const QRgb pb = cb.pixel(x, y);
            sum += std::abs(qRed(pa) - qRed(pb)) + std::abs(qGreen(pa) - qGreen(pb)) +
                   std::abs(qBlue(pa) - qBlue(pb));
        }
    }
    return sum / (3.0 * coarse.width() * coarse.height());
}

// Every picture a window shows, with its size on a common screen and whether
// it has transparent pixels.
void addPictureRows()
{
    // clang-format off
    QTest::newRow("splash logo")      << ":/splash/logo.png"              << QSize(95, 44)   << true;
    QTest::newRow("main logo")        << ":/main/logo.png"                << QSize(102, 57)  << true;
    QTest::newRow("flag en")          << ":/main/flag_en.png"             << QSize(16, 10)   << false;
    QTest::newRow("flag cz")          << ":/main/flag_cz.png"             << QSize(15, 10)   << false;
    QTest::newRow("flag sk")          << ":/main/flag_sk.png"             << QSize(15, 10)   << false;
    QTest::newRow("listen")           << ":/main/listen.png"              << QSize(50, 41)   << true;
    QTest::newRow("speaker")          << ":/main/speaker_small.png"       << QSize(24, 27)   << true;
    QTest::newRow("hand picture")     << ":/cursor/hand.png"              << QSize(32, 32)   << true;
    // clang-format on
}

} // namespace

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void pictures_data();
    void pictures();
    void largeSkins_data();
    void largeSkins();
    void largerVersions_data();
    void largerVersions();
    void versionForEachRatio_data();
    void versionForEachRatio();
    void icons_data();
    void icons();
    void logoLeavesTheMakersNameToItsLabel_data();
    void logoLeavesTheMakersNameToItsLabel();
    void handCursor();
};

void TestResources::pictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("transparent");
    addPictureRows();
}

// Every other picture is a PNG, which Qt reads without an image plugin.
void TestResources::pictures()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, transparent);

    QVERIFY2(resourceBytes(path).startsWith("\x89PNG\r\n\x1A\n"), qPrintable(path));

    const QPixmap pixmap(path);
    QVERIFY2(!pixmap.isNull(), qPrintable(path));
    QCOMPARE(pixmap.size(), size);
    QCOMPARE(pixmap.hasAlphaChannel(), transparent);
}

void TestResources::largeSkins_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size"); // natural size; none for a stretched one
    QTest::addColumn<QImage::Format>("format");

    // The stretched ones are made at the size the window shows them, which
    // the window's own test checks against the layout.
    // clang-format off
    QTest::newRow("dark, stretched") << ":/skin/dark_big_background.pgm" << QSize()         << QImage::Format_Grayscale8;
    QTest::newRow("grey, framed")    << ":/skin/grey_big.pgm"            << QSize(593, 393) << QImage::Format_Grayscale8;
    QTest::newRow("grey, stretched") << ":/skin/grey_big_panel.pgm"      << QSize()         << QImage::Format_Grayscale8;
    QTest::newRow("sand, stretched") << ":/skin/sand_mid_panel.ppm"      << QSize()         << QImage::Format_RGB888;
    QTest::newRow("button")          << ":/skin/cmd_grey.pgm"            << QSize(256, 49)  << QImage::Format_Grayscale8;
    QTest::newRow("button down")     << ":/skin/cmd_grey_down.pgm"       << QSize(256, 49)  << QImage::Format_Grayscale8;
    QTest::newRow("button off")      << ":/skin/cmd_grey_disabled.pgm"   << QSize(256, 49)  << QImage::Format_Grayscale8;
    QTest::newRow("splash")          << ":/splash/background.ppm"        << QSize(302, 145) << QImage::Format_RGB888;
    // clang-format on
}

// The skins and the splash's background are stored uncompressed, and the
// picture a window shows is their pixels where they lie in the program:
// nothing decoded or copied. They read the same through Qt's own reader.
void TestResources::largeSkins()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(QImage::Format, format);

    const QResource resource(path);
    QVERIFY2(resource.isValid(), qPrintable(path));
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);

    const QImage shown = resourcePicture(path).toImage();
    QVERIFY(!shown.isNull());
    if (size.isValid())
        QCOMPARE(shown.size(), size);
    QCOMPARE(shown.format(), format);
    const uchar* stored = resource.data();
    QVERIFY(shown.constBits() > stored && shown.constBits() < stored + resource.size());
    QCOMPARE(shown, QImage(path).convertToFormat(format));
}

void TestResources::largerVersions_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("transparent");
    addPictureRows();
    // The skins' size is the 1x picture's; those shown stretched are made
    // at the size the window shows them, which the window's test checks.
    // clang-format off
    QTest::newRow("dark, stretched")  << ":/skin/dark_big_background.pgm" << QSize()         << false;
    QTest::newRow("grey, framed")     << ":/skin/grey_big.pgm"            << QSize(593, 393) << false;
    QTest::newRow("grey, stretched")  << ":/skin/grey_big_panel.pgm"      << QSize()         << false;
    QTest::newRow("sand, stretched")  << ":/skin/sand_mid_panel.ppm"      << QSize()         << false;
    QTest::newRow("button")           << ":/skin/cmd_grey.pgm"            << QSize(256, 49)  << false;
    QTest::newRow("button down")      << ":/skin/cmd_grey_down.pgm"       << QSize(256, 49)  << false;
    QTest::newRow("button off")       << ":/skin/cmd_grey_disabled.pgm"   << QSize(256, 49)  << false;
    QTest::newRow("splash")           << ":/splash/background.ppm"        << QSize(302, 145) << false;
    // clang-format on
}

// Each picture comes as PNG at twice and three times its pixels each way,
// showing the same picture: averaged down, it looks as the 1x one does.
void TestResources::largerVersions()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, transparent);

    const QImage small(path);
    QVERIFY2(!small.isNull(), qPrintable(path));
    if (size.isValid())
        QCOMPARE(small.size(), size);
    for (const int scale : {2, 3}) {
        const QString version = pictureVersion(path, scale);
        QVERIFY2(resourceBytes(version).startsWith("\x89PNG\r\n\x1A\n"), qPrintable(version));
        const QImage large(version);
        QVERIFY2(!large.isNull(), qPrintable(version));
        QCOMPARE(large.size(), small.size() * scale);
        QCOMPARE(large.hasAlphaChannel(), transparent);
        // A grey skin stays one byte a pixel.
        if (small.format() == QImage::Format_Grayscale8)
            QCOMPARE(large.format(), QImage::Format_Grayscale8);

        // Compared by blocks of four 1x pixels each way, on average. The
        // opaque pictures are drawn alike at every size; a transparent one's
        // edge is cut at its own pixels, and the 1x Slovak flag is set pixel
        // by pixel where the larger ones are drawn as shapes.
        const double tolerance = path.contains(QLatin1String("flag_sk")) ? 12 : transparent ? 6 : 3;
        const QImage averaged =
            large.convertToFormat(QImage::Format_ARGB32)
                .scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const double mean = apart(averaged, small, 4);
        QVERIFY2(mean <= tolerance,
                 qPrintable(QStringLiteral("%1: apart by %2 on average").arg(version).arg(mean)));
    }
}

void TestResources::versionForEachRatio_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("scale");

    for (const char* path :
         {":/main/logo.png", ":/skin/grey_big.pgm", ":/skin/sand_mid_panel.ppm"}) {
        // clang-format off
        QTest::addRow("%s at 1", path)    << QString::fromLatin1(path) << 1.0  << 1;
        QTest::addRow("%s at 1.25", path) << QString::fromLatin1(path) << 1.25 << 2;
        QTest::addRow("%s at 1.5", path)  << QString::fromLatin1(path) << 1.5  << 2;
        QTest::addRow("%s at 2", path)    << QString::fromLatin1(path) << 2.0  << 2;
        QTest::addRow("%s at 2.5", path)  << QString::fromLatin1(path) << 2.5  << 3;
        QTest::addRow("%s at 3", path)    << QString::fromLatin1(path) << 3.0  << 3;
        QTest::addRow("%s at 4", path)    << QString::fromLatin1(path) << 4.0  << 3;
        // clang-format on
    }
}

// The picture for a pixel ratio covers the 1x picture's place, with at least
// as many pixels as the place has (up to the largest version), and is the
// version itself at a whole ratio. At 1 it is the 1x picture, and a skin
// is still shown where it lies in the program.
void TestResources::versionForEachRatio()
{
    QFETCH(QString, path);
    QFETCH(qreal, ratio);
    QFETCH(int, scale);

    QCOMPARE(pictureScale(ratio), scale);
    const QImage small(path);
    const QPixmap picture = resourcePicture(path, ratio);
    QVERIFY(!picture.isNull());
    const qreal shownRatio = std::min(ratio, qreal(3));
    QCOMPARE(picture.devicePixelRatio(), shownRatio);
    const QSizeF place = picture.deviceIndependentSize();
    QVERIFY(qAbs(place.width() - small.width()) < 1 && qAbs(place.height() - small.height()) < 1);
    QVERIFY(picture.width() >= qFloor(small.width() * shownRatio));
    QVERIFY(picture.height() >= qFloor(small.height() * shownRatio));

    const QImage shown = picture.toImage();
    if (path.endsWith(QLatin1String(".pgm")))
        QCOMPARE(shown.format(), QImage::Format_Grayscale8);
    if (ratio == scale) {
        const QImage version(pictureVersion(path, scale));
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
                 version.convertToFormat(QImage::Format_ARGB32));
    }
    if (scale == 1 && !path.endsWith(QLatin1String(".png"))) {
        const QResource resource(path);
        QVERIFY(shown.constBits() > resource.data() &&
                shown.constBits() < resource.data() + resource.size());
    }
}

void TestResources::icons_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::addColumn<QList<int>>("bits");

    const QSize s16(16, 16), s32(32, 32), s48(48, 48), s64(64, 64);
    QTest::newRow("main window") << ":/icons/korvanta.ico"
                                 << QList<QSize>{s16, s32, s48, s16, s32, s48, s64}
                                 << QList<int>{24, 24, 24, 32, 32, 32, 32};
    QTest::newRow("splash") << ":/icons/splash.ico" << QList<QSize>{s16, s32, s32}
                            << QList<int>{4, 4, 24};
}

void TestResources::icons()
{
    QFETCH(QString, path);
    QFETCH(QList<QSize>, sizes);
    QFETCH(QList<int>, bits);

    const QList<DirectoryEntry> entries = readDirectory(resourceBytes(path), 1);
    QCOMPARE(entries.size(), sizes.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QCOMPARE(QSize(entries[i].width, entries[i].height), sizes[i]);
        QCOMPARE(entries[i].bitsPerPixel, bits[i]);
    }

    // Every image must decode, not only the first one a QIcon would pick.
    QImageReader reader(path);
    QCOMPARE(reader.imageCount(), sizes.size());
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        QVERIFY(reader.jumpToImage(int(i)));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), sizes[i]);
    }
}

void TestResources::handCursor()
{
    const QPoint hotSpot = handCursorHotSpot();
    QCOMPARE(hotSpot, QPoint(12, 1));

    // Qt ignores a cursor file's hot spot, but the file still carries the
    // same one for any other reader.
    const QList<DirectoryEntry> entries = readDirectory(resourceBytes(":/cursor/hand.cur"), 2);
    QCOMPARE(entries.size(), 1);
    QCOMPARE(QSize(entries[0].width, entries[0].height), QSize(32, 32));
    QCOMPARE(QPoint(entries[0].hotSpotX, entries[0].hotSpotY), hotSpot);

    const QImage fromCursor = QImage(":/cursor/hand.cur").convertToFormat(QImage::Format_ARGB32);
    const QImage fromPng = QImage(":/cursor/hand.png").convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!fromCursor.isNull());
    QVERIFY(!fromPng.isNull());

    // Both files hold the same picture, whichever the program builds the
    // cursor from: equal where opaque, transparent in the same places.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb a = fromCursor.pixel(x, y);
            const QRgb b = fromPng.pixel(x, y);
            QCOMPARE(qAlpha(a) > 127, qAlpha(b) > 127);
            if (qAlpha(b) > 127)
                QCOMPARE(a, b);
        }
    }

    // The fingertip sits on the hot spot: its pixel is drawn and the one
    // above it is clear, so a click lands where the finger points; in the
    // larger pictures too, at the same place.
    for (const int scale : {1, 2, 3}) {
        const QImage picture = QImage(pictureVersion(QStringLiteral(":/cursor/hand.png"), scale))
                                   .convertToFormat(QImage::Format_ARGB32);
        const QPoint spot = handCursorHotSpot(scale);
        QCOMPARE(QPoint(spot.x() / scale, spot.y() / scale), hotSpot); // within its pixel
        QCOMPARE(spot.y() % scale, 0);                                 // at the top
        QVERIFY2(qAlpha(picture.pixel(spot)) >= 224, qPrintable(QString::number(scale)));
        QCOMPARE(qAlpha(picture.pixel(spot - QPoint(0, 1))), 0);
    }
}

void TestResources::logoLeavesTheMakersNameToItsLabel_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("logo");
    QTest::newRow("main window") << "main" << QString::fromUtf8(credits::makerAndYear)
                                 << ":/main/logo.png";
    QTest::newRow("splash") << "splash" << QString::fromUtf8(credits::maker) << ":/splash/logo.png";
}

// Each window prints the maker's name with a label on its logo (the main
// window) or shows it through the logo (the splash). The logo must not say it
// a second time, nor draw anything else under the name: wherever the label's
// text has ink, and a pixel around it, the logo is one plain colour.
void TestResources::logoLeavesTheMakersNameToItsLabel()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QString, logo);

    MainWindowControls own;
    MenuControls menu;
    PracticeControls practice;
    std::unique_ptr<QWidget> shown;
    if (window == QStringLiteral("main")) {
        shown = std::make_unique<QWidget>();
        buildMainWindowLayout(shown.get(), Modes::menuButtons(), own, menu, practice);
    } else {
        shown = std::make_unique<SplashWindow>(nullptr);
    }
    const QImage picture = QImage(logo).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!picture.isNull());

    // The label that says the name, and the control that shows the logo.
    QLabel* label = nullptr;
    const QLabel* logoControl = nullptr;
    for (QLabel* l : shown->findChildren<QLabel*>()) {
        if (l->text() == name)
            label = l;
        if (!l->pixmap().isNull() && l->pixmap().size() == picture.size())
            logoControl = l;
    }
    QVERIFY2(label, "no label says the maker's name");
    QVERIFY(logoControl);
    QCOMPARE(label->parentWidget(), logoControl->parentWidget());

    // The label's text alone, on nothing.
    QImage text(label->size(), QImage::Format_ARGB32_Premultiplied);
    text.fill(Qt::transparent);
    label->render(&text, QPoint(), QRegion(), QWidget::DrawChildren);

    const QPoint offset = label->pos() - logoControl->pos();
    QSet<QRgb> under;
    for (int y = 0; y < text.height(); ++y) {
        for (int x = 0; x < text.width(); ++x) {
            if (qAlpha(text.pixel(x, y)) == 0)
                continue;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const QPoint at = QPoint(x + dx, y + dy) + offset;
                    if (picture.rect().contains(at))
                        under.insert(picture.pixel(at));
                }
            }
        }
    }
    QVERIFY2(!under.isEmpty(), "the name does not stand on the logo");
    QVERIFY2(under.size() == 1,
             qPrintable(QStringLiteral("%1 colours of the logo under the name").arg(under.size())));
}

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
