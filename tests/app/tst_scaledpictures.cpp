// The pictures on a screen that scales the windows, as a desktop's scale
// setting or QT_SCALE_FACTOR does: ctest runs this suite once at each scale
// (1, 1.5, 2 and 3), since Qt reads the factor when the program starts.
// Every picture is drawn from a version with at least as many pixels as its
// place on the screen has, never enlarged: at a whole scale the version of
// that scale, pixel for pixel. At 1 the pictures are the ones there have
// always been, the skins still shown where they lie in the program.

#include "HandCursor.h"
#include "app/SplashWindow.h"
#include "ui/FlatButton.h"
#include "ui/GraphicalButton.h"
#include "ui/HandPointer.h"
#include "ui/Pictures.h"

#include "support/ShownPictures.h"
#include "support/WindowFixture.h"

#include <QFrame>
#include <QLabel>
#include <QResource>
#include <QtTest>

#include <map>

namespace
{

// Every picture the windows show, by its 1x resource.
const QStringList shownPictures =
    windowPictures() + QStringList{QStringLiteral(":/splash/logo.png")};

QImage argb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool isWhole(qreal ratio)
{
    return qFuzzyCompare(ratio, std::round(ratio));
}

// The pixels of `drawn` at `offset` and on, against those of `picture`
// where the picture is opaque: how many differ by more than `tolerance` in
// a channel, within `area` (device pixels of the picture).
qsizetype differing(const QImage& drawn, QPoint offset, const QImage& picture, QRect area,
                    int tolerance = 0)
{
    const QImage d = argb(drawn);
    const QImage p = argb(picture);
    area &= p.rect() & d.rect().translated(-offset);
    qsizetype count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb want = p.pixel(x, y);
            if (qAlpha(want) < 255)
                continue;
            const QRgb got = d.pixel(x + offset.x(), y + offset.y());
            if (std::abs(qRed(got) - qRed(want)) > tolerance ||
                std::abs(qGreen(got) - qGreen(want)) > tolerance ||
                std::abs(qBlue(got) - qBlue(want)) > tolerance)
                ++count;
        }
    }
    return count;
}

} // namespace

class ScaledPicturesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void windowPictures();
    void buttonFaces();
    void splash();
    void cursor();

private:
    // A picture as a window holds it: the control that shows it, or none for
    // a skin the window keeps to give its controls.
    struct Shown {
        QString name;
        QWidget* control;
        QPixmap picture;
    };
    // Checks the pictures of the labels in a window; adds the resources they
    // were found to be drawn from to `found`.
    void checkLabels(QWidget* window, std::map<QString, int>& found);
    void checkPictures(QWidget* window, const std::vector<Shown>& shown,
                       std::map<QString, int>& found);

    qreal m_ratio = 1;
};

void ScaledPicturesTest::initTestCase()
{
    bool set = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&set);
    m_ratio = set ? factor : 1.0;
    QCOMPARE(qApp->devicePixelRatio(), m_ratio);
    qInfo("device pixel ratio %g: pictures of version %d", m_ratio, pictureScale(m_ratio));
}

void ScaledPicturesTest::checkLabels(QWidget* window, std::map<QString, int>& found)
{
    // The pictures that labels show and those that flat buttons (the flags,
    // the loudspeaker) draw themselves.
    std::vector<Shown> shown;
    for (QLabel* label : window->findChildren<QLabel*>())
        shown.push_back({label->objectName(), label, label->pixmap()});
    for (FlatButton* button : window->findChildren<FlatButton*>())
        shown.push_back({button->objectName(), button, button->picture()});
    checkPictures(window, shown, found);
}

void ScaledPicturesTest::checkPictures(QWidget* window, const std::vector<Shown>& shown,
                                       std::map<QString, int>& found)
{
    const int scale = pictureScale(m_ratio);
    for (const auto& [name, label, picture] : shown) {
        if (picture.isNull())
            continue;
        if (label)
            QCOMPARE(label->devicePixelRatioF(), m_ratio);

        // Not enlarged: as many pixels as its place on the screen, or more.
        QVERIFY2(picture.devicePixelRatio() >= m_ratio - 0.001, qPrintable(name));

        // Drawn from the version of the screen's scale: at a whole scale, the
        // version itself; between two, the larger one, shrunk to the place.
        const QImage held = argb(picture.toImage());
        QString source;
        for (const QString& path : shownPictures) {
            const QImage small(path);
            const QSizeF place = picture.deviceIndependentSize();
            if (qAbs(place.width() - small.width()) >= 1 ||
                qAbs(place.height() - small.height()) >= 1)
                continue;
            if (isWhole(m_ratio) ? held == argb(QImage(pictureVersion(path, scale)))
                                 : held == argb(resourcePicture(path, m_ratio).toImage()))
                source = path;
        }
        QVERIFY2(!source.isEmpty(), qPrintable(name + QStringLiteral(": drawn from no version")));
        ++found[source];

        // At 1 a skin is shown where it lies in the program, not copied.
        if (m_ratio == 1 && !source.endsWith(QLatin1String(".png"))) {
            const QResource resource(source);
            const uchar* bits = picture.toImage().constBits();
            QVERIFY2(bits > resource.data() && bits < resource.data() + resource.size(),
                     qPrintable(name));
        }

        // What the label paints is the picture, pixel for pixel.
        const auto* asLabel = qobject_cast<QLabel*>(label);
        if (label && window->isVisible() && label->isVisibleTo(window) && label->isEnabled() &&
            !label->hasFocus() && !(asLabel && asLabel->hasScaledContents())) {
            const QImage painted = label->grab().toImage();
            QCOMPARE(painted.size(), (QSizeF(label->size()) * m_ratio).toSize());
            const qsizetype wrong = differing(painted, QPoint(), held, held.rect());
            QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1: %2 pixels differ from %3")
                                                .arg(name)
                                                .arg(wrong)
                                                .arg(source)));
        }
    }
}

void ScaledPicturesTest::windowPictures()
{
    std::map<QString, int> found;
    for (const bool menu : {true, false}) {
        WindowFixture f;
        QVERIFY(f.show());
        // The practice screen is enabled, and its pictures painted as they
        // are, once the menu no longer covers it.
        f.c().menuFrame->setVisible(menu);
        checkLabels(f.window.get(), found);
        const SkinPictures& skins = f.window->skinPictures();
        checkPictures(f.window.get(),
                      {{QStringLiteral("buttonFace"), nullptr, skins.buttonFace},
                       {QStringLiteral("buttonPressedFace"), nullptr, skins.buttonPressedFace},
                       {QStringLiteral("buttonDisabledFace"), nullptr, skins.buttonDisabledFace}},
                      found);
    }
    for (const QString& path : shownPictures) {
        if (!path.startsWith(QLatin1String(":/splash/")))
            QVERIFY2(found.count(path) > 0, qPrintable(path + QStringLiteral(" was not seen")));
    }
}

void ScaledPicturesTest::buttonFaces()
{
    WindowFixture f;
    QVERIFY(f.show());
    const QImage face = resourcePicture(QStringLiteral(":/skin/cmd_grey.pgm"), m_ratio).toImage();
    int checked = 0;
    for (GraphicalButton* button : f.window->findChildren<GraphicalButton*>()) {
        // The wide ones on show with a face, at their left end, away from
        // the caption, the bevel and the focus mark.
        if (!button->hasFace() || !button->isVisibleTo(f.window.get()) || !button->isEnabled() ||
            button->width() < 100 || button->height() < 20)
            continue;
        QRect placed(QPoint(0, 0), face.deviceIndependentSize().toSize());
        placed.moveCenter(button->rect().center());
        const QPoint offset = (QPointF(placed.topLeft()) * m_ratio).toPoint();
        const QRect patch =
            QRectF(QPointF(4, 4) * m_ratio, QSizeF(8, 2) * m_ratio).toRect().translated(-offset);
        // Between whole scales the face may land half a pixel lower or
        // higher; its gradient changes by less than a step a row.
        const int tolerance = isWhole(m_ratio) ? 0 : 2;
        const qsizetype wrong = differing(button->grab().toImage(), offset, face, patch, tolerance);
        QVERIFY2(wrong == 0,
                 qPrintable(
                     QStringLiteral("%1: %2 pixels differ").arg(button->objectName()).arg(wrong)));
        ++checked;
    }
    QVERIFY(checked >= 4);
}

void ScaledPicturesTest::splash()
{
    SplashWindow splash({});
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    std::map<QString, int> found;
    checkLabels(&splash, found);
    QCOMPARE(found.count(QStringLiteral(":/splash/logo.png")), size_t{1});

    // The artwork at the left, where no text stands, is the background's
    // version for the scale, pixel for pixel.
    const QImage background =
        resourcePicture(QStringLiteral(":/splash/background.ppm"), m_ratio).toImage();
    QVERIFY(background.devicePixelRatio() >= m_ratio - 0.001);
    const QRect artwork = QRectF(QPointF(), QSizeF(100, 140) * m_ratio).toRect();
    const qsizetype wrong = differing(splash.grab().toImage(), QPoint(), background, artwork);
    QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 pixels differ").arg(wrong)));
}

void ScaledPicturesTest::cursor()
{
    const QCursor& hand = handCursor();
    const QPixmap picture = hand.pixmap();
    QVERIFY(picture.devicePixelRatio() >= std::min(m_ratio, 3.0) - 0.001);
    QVERIFY(picture.width() >= qFloor(32 * std::min(m_ratio, 3.0)));
    // Here the hot spot is in the layout's pixels, as Qt documents it (X11
    // alone takes it in the picture's), and the fingertip is drawn there.
    QCOMPARE(hand.hotSpot(), handCursorHotSpot());
    const QPoint spot = (QPointF(handCursorHotSpot()) * picture.devicePixelRatio()).toPoint();
    QVERIFY(qAlpha(picture.toImage().pixel(spot)) > 0);
}

QTEST_MAIN(ScaledPicturesTest)
#include "tst_scaledpictures.moc"
