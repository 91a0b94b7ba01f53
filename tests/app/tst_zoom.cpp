// The zoom and full screen of the main window. At each step every control of
// the main window and of the Options window stands at its 1x rectangle times
// the zoom, within a pixel, with its text at the zoomed size, and every
// picture comes from a version with at least as many pixels as its place on
// the screen. The keys step the zoom on the menu and on the practice screen,
// never past the screen's free area; F11 fits the layout to the screen, and
// Esc keeps doing what Exit does. ctest runs the suite on the screens of
// zoom_screens.json (a large one, 1920 x 1080 beside it, and one with two
// pixels to the layout's), once as they are and once with Qt's scale factor 2.

#include "app/LearnerWindow.h"
#include "app/MyLettersWindow.h"
#include "app/WindowZoom.h"
#include "modes/ListeningMode.h"
#include "ui/ClickLabel.h"
#include "ui/FlatButton.h"
#include "ui/GraphicalButton.h"
#include "ui/Layout.h"
#include "ui/LetterTile.h"
#include "ui/Pictures.h"
#include "ui/Zoom.h"

#include "support/ShownPictures.h"
#include "support/WindowSuite.h"

#include <QCheckBox>
#include <QDialog>
#include <QListWidget>
#include <QPaintEvent>
#include <QScreen>
#include <QStyle>
#include <QtTest>

#include <map>

Q_DECLARE_METATYPE(Language)

namespace
{

const QStringList& shownPictures = windowPictures();

// A control as the 1x layout has it.
struct Placed {
    QRect rect; // in its parent
    qreal points = 0;
    int pixels = 0;      // of its font, as drawn
    qreal textWidth = 0; // of its caption on one line
    QPixmap picture;     // a label's, or none
};

using Layout = std::map<QWidget*, Placed>;

QString captionOf(const QWidget* w)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->wordWrap() ? QString() : label->text();
    return QString();
}

// The picture a label shows or a flat button (a flag, the loudspeaker) draws.
QPixmap pictureOf(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return label->pixmap();
    if (const auto* flat = qobject_cast<const FlatButton*>(w))
        return flat->picture();
    return {};
}

Placed placedOf(QWidget* w, QRect rect)
{
    return {rect, w->font().pointSizeF(), QFontInfo(w->font()).pixelSize(),
            QFontMetricsF(w->font()).horizontalAdvance(captionOf(w)), pictureOf(w)};
}

Layout layoutOf(std::initializer_list<QWidget*> windows)
{
    Layout layout;
    for (QWidget* window : windows) {
        layout[window] = placedOf(window, QRect(QPoint(), window->size()));
        for (QWidget* w : window->findChildren<QWidget*>())
            layout[w] = placedOf(w, w->geometry());
    }
    return layout;
}

QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

QImage argb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The key goes where the keyboard is: the focused control, or the window.
void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : window, key, modifiers);
}

// The paints each widget of a window receives.
class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget* window)
    {
        window->installEventFilter(this);
        for (QWidget* w : window->findChildren<QWidget*>())
            w->installEventFilter(this);
    }
    std::map<QObject*, int> paints;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints[watched];
        return false;
    }
};

} // namespace

class ZoomTest : public WindowSuite
{
    Q_OBJECT
private slots:
    void init();
    void cleanup() { m_f.reset(); }

    void layoutScalesAsAWhole_data();
    void layoutScalesAsAWhole();
    void zoomKeysStepOnMenuAndPracticeScreen_data();
    void zoomKeysStepOnMenuAndPracticeScreen();
    void zoomStopsAtTheScreensFreeArea_data();
    void zoomStopsAtTheScreensFreeArea();
    void fullScreenKeepsEscAsExit();
    void zoomOutDoesNothingInFullScreen();
    void myLettersFollowsTheZoom();
    void learnerWindowFollowsTheZoom();
    void aZoomChangeRepaintsOnce_data();
    void aZoomChangeRepaintsOnce();
    void backAt100PercentAllIsAsAtStart();
    void picturesFollowTheScreensPixelRatio();
    void tooltipsNameTheKeys_data();
    void tooltipsNameTheKeys();

private:
    // Shows the window on a screen; false when it is not shown there.
    bool showOn(QScreen* screen);
    WindowZoom& zoom() const { return m_f->window->windowZoom(); }
    // The zoom keys up to a step; false when the screen does not hold it.
    bool zoomTo(qreal step);
    QSize baseSize() const { return QSize(788, 555); }
    bool holds(QScreen* screen, qreal step) const;
    void checkPictures(qreal ratio, qreal zoom);

    Layout m_base; // the layout at 1x, before the window is shown
};

void ZoomTest::init()
{
    QVERIFY2(screenNamed(QStringLiteral("laptop")), "the screens of zoom_screens.json are missing");
    m_f = std::make_unique<WindowFixture>();
    m_base = layoutOf({m_f->window.get(), m_f->c().optionsWindow});
}

bool ZoomTest::showOn(QScreen* screen)
{
    QWidget* window = m_f->window.get();
    window->move(screen->availableGeometry().topLeft() + QPoint(20, 20));
    if (!m_f->show())
        return false;
    return window->screen() == screen;
}

bool ZoomTest::holds(QScreen* screen, qreal step) const
{
    const QWidget* window = m_f->window.get();
    const QSize frame = window->frameGeometry().size() - window->size();
    const QSize wanted = zoomedSize(baseSize(), step) + frame;
    return wanted.width() <= screen->availableGeometry().width() &&
           wanted.height() <= screen->availableGeometry().height();
}

bool ZoomTest::zoomTo(qreal step)
{
    for (int i = 0; i < 8 && zoom().zoom() < step - 0.001; ++i)
        press(m_f->window.get(), Qt::Key_Plus, Qt::ControlModifier);
    return qFuzzyCompare(zoom().zoom(), step);
}

void ZoomTest::layoutScalesAsAWhole_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<qreal>("step"); // 0: full screen
    QTest::newRow("100 %") << "large" << 1.0;
    QTest::newRow("150 %") << "large" << 1.5;
    QTest::newRow("200 %") << "large" << 2.0;
    QTest::newRow("300 %") << "large" << 3.0;
    QTest::newRow("150 % on 2x pixels") << "sharp" << 1.5;
    QTest::newRow("full screen, 1920 x 1080") << "laptop" << 0.0;
    QTest::newRow("full screen, large") << "large" << 0.0;
}

void ZoomTest::layoutScalesAsAWhole()
{
    QFETCH(QString, screen);
    QFETCH(qreal, step);
    QScreen* target = screenNamed(screen);
    QVERIFY(showOn(target));
    QWidget* window = m_f->window.get();
    const WindowControls& c = m_f->c();

    qreal z = step;
    QPoint offset;
    if (step == 0) {
        press(window, Qt::Key_F11);
        QVERIFY(zoom().isFullScreen());
        QTRY_COMPARE(window->geometry(), target->geometry());
        const QSize room = target->geometry().size();
        z = std::min(qreal(room.width()) / baseSize().width(),
                     qreal(room.height()) / baseSize().height());
        QCOMPARE(zoom().zoom(), z);
        // In the middle, the bars beside it in the dark skin's colour.
        const QSize shown = zoomedSize(baseSize(), z);
        offset = QPoint((room.width() - shown.width()) / 2, (room.height() - shown.height()) / 2);
        QVERIFY(qAbs(offset.x() * 2 + shown.width() - room.width()) <= 1);
        QVERIFY(qAbs(offset.y() * 2 + shown.height() - room.height()) <= 1);
        const QColor bar = window->palette().color(QPalette::Window);
        QVERIFY(qGray(bar.rgb()) < 0x50);
    } else {
        if (!holds(target, step))
            QSKIP("the screen does not hold this step at this scale factor");
        QVERIFY(zoomTo(step));
        QCOMPARE(window->size(), zoomedSize(baseSize(), step));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        // In the middle of its screen's free area, and within it.
        const QRect room = target->availableGeometry();
        QVERIFY(room.contains(window->frameGeometry()));
        if (step > 1)
            QVERIFY((window->frameGeometry().center() - room.center()).manhattanLength() <= 1);
    }
    QDialog* options = c.optionsWindow;
    QCOMPARE(options->size(), zoomedSize(m_base[options].rect.size(), z));

    // Every control: its 1x rectangle times the zoom, within a pixel, and its
    // text at the zoomed size.
    for (const auto& [widget, base] : m_base) {
        if (widget->isWindow())
            continue;
        const QPointF moved = widget->parentWidget() == window ? QPointF(offset) : QPointF();
        const QRectF want(QPointF(base.rect.topLeft()) * z + moved, QSizeF(base.rect.size()) * z);
        const QRect got = widget->geometry();
        const QString what = QStringLiteral("%1: (%2, %3, %4 x %5) for %6")
                                 .arg(widget->objectName())
                                 .arg(got.x())
                                 .arg(got.y())
                                 .arg(got.width())
                                 .arg(got.height())
                                 .arg(QDebug::toString(want));
        QVERIFY2(qAbs(got.left() - want.left()) <= 1 && qAbs(got.top() - want.top()) <= 1 &&
                     qAbs(got.left() + got.width() - want.right()) <= 1 &&
                     qAbs(got.top() + got.height() - want.bottom()) <= 1,
                 qPrintable(what));
        // Whole pixels, up to the zoom's: a caption grows no more than its
        // control, and what fits at 1x fits at every zoom.
        const Placed now = placedOf(widget, got);
        QVERIFY2(now.pixels <= base.pixels * z + 0.001 && now.pixels > base.pixels * z - 1,
                 qPrintable(QStringLiteral("%1: %2 px for %3")
                                .arg(widget->objectName())
                                .arg(now.pixels)
                                .arg(base.pixels)));
        QVERIFY2(now.textWidth <= base.textWidth * z + 1,
                 qPrintable(QStringLiteral("%1: \"%2\" %3 px wide for %4")
                                .arg(widget->objectName(), captionOf(widget))
                                .arg(now.textWidth)
                                .arg(base.textWidth)));
    }

    // The indicators of the check boxes and option buttons grow with their captions.
    const int indicator = QApplication::style()->pixelMetric(QStyle::PM_IndicatorWidth);
    QVERIFY(
        qAbs(c.lettersBox->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, c.lettersBox) -
             indicator * z) <= 1);

    checkPictures(window->devicePixelRatioF(), z);

    // The focus mark is as much wider as everything else: its innermost row
    // of dots lies below the bevel on top, over the button's face.
    GraphicalButton* button = modeButton(c, "listeningButton");
    const qreal ratio = window->devicePixelRatioF();
    const int row = int(2 * z * ratio) - 1;
    const QColor ink = button->palette().color(QPalette::ButtonText);
    auto inkInRow = [&] {
        const QImage image = button->grab().toImage();
        int count = 0;
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, row) == ink;
        return count;
    };
    const int unfocused = inkInRow();
    button->setFocus();
    const int focused = inkInRow();
    QVERIFY2(focused - unfocused >= button->width() * ratio / 5,
             qPrintable(QStringLiteral("%1 dots in row %2").arg(focused - unfocused).arg(row)));
}

void ZoomTest::checkPictures(qreal ratio, qreal zoom)
{
    const qreal effective = ratio * zoom;
    // The pictures of the window's controls, and the button faces the window
    // keeps for its graphical buttons.
    struct Shown {
        QString name;
        QWidget* label; // none for a face
        QPixmap picture;
    };
    std::vector<Shown> pictures;
    QWidget* window = m_f->window.get();
    for (QLabel* label : window->findChildren<QLabel*>())
        pictures.push_back({label->objectName(), label, pictureOf(label)});
    for (FlatButton* button : window->findChildren<FlatButton*>())
        pictures.push_back({button->objectName(), button, pictureOf(button)});
    const SkinPictures& skins = m_f->window->skinPictures();
    for (const QPixmap& face :
         {skins.buttonFace, skins.buttonPressedFace, skins.buttonDisabledFace})
        pictures.push_back({QStringLiteral("button face"), nullptr, face});
    int seen = 0;
    for (const auto& [name, label, picture] : pictures) {
        const auto* asLabel = qobject_cast<QLabel*>(label);
        const bool stretched = asLabel && asLabel->hasScaledContents();
        if (picture.isNull())
            continue;
        ++seen;
        // Drawn from the version for the screen's ratio times the zoom.
        const QImage held = argb(picture.toImage());
        QString source;
        for (const QString& path : shownPictures) {
            const QPixmap version = resourcePicture(path, ratio, zoom);
            if (version.size() == picture.size() && argb(version.toImage()) == held)
                source = path;
        }
        QVERIFY2(!source.isEmpty(), qPrintable(name + QStringLiteral(": drawn from no version")));
        // It covers its 1x place times the zoom.
        const QSize oneX = QImage(source).size();
        const QSizeF place = picture.deviceIndependentSize();
        QVERIFY2(qAbs(place.width() - oneX.width() * zoom) <= 1 &&
                     qAbs(place.height() - oneX.height() * zoom) <= 1,
                 qPrintable(name));
        // Never enlarged, up to the largest version: at least as many pixels
        // as its place has on the screen; and where the label shows it
        // stretched, at least as many as the label has.
        if (effective <= 3.001) {
            QVERIFY2(picture.devicePixelRatio() >= ratio - 0.001, qPrintable(name));
            if (stretched)
                QVERIFY2(picture.width() >= label->width() * ratio - 1 &&
                             picture.height() >= label->height() * ratio - 1,
                         qPrintable(name));
        }
        // A picture shown at natural size is painted pixel for pixel, where
        // it is opaque.
        if (label && label->window() == m_f->window.get() &&
            label->isVisibleTo(m_f->window.get()) && label->isEnabled() && !label->hasFocus() &&
            !stretched && qFuzzyCompare(picture.devicePixelRatio(), ratio)) {
            const QImage painted = argb(label->grab().toImage());
            const QRect area = held.rect() & painted.rect();
            int differing = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    differing +=
                        qAlpha(held.pixel(x, y)) == 255 && painted.pixel(x, y) != held.pixel(x, y);
            QVERIFY2(differing == 0,
                     qPrintable(QStringLiteral("%1: %2 pixels differ").arg(name).arg(differing)));
        }
    }
    QVERIFY(seen >= 14);
    if (effective > 3.001)
        return; // the largest version, enlarged by the painter

    // A button's face, in the middle of the button, is the face's version.
    GraphicalButton* button = modeButton(m_f->c(), "listeningButton");
    const QImage face =
        argb(resourcePicture(QStringLiteral(":/skin/cmd_grey.pgm"), ratio, zoom).toImage());
    QRect placed(QPoint(), face.deviceIndependentSize().toSize());
    placed.moveCenter(button->rect().center());
    const QPoint at = (QPointF(placed.topLeft()) * ratio).toPoint();
    const QImage painted = argb(button->grab().toImage());
    // A patch of the button at its left end, away from the caption and the
    // bevel, where the face is drawn pixel for pixel.
    const QRect patch(QPointF(QPointF(4, 4) * zoom * ratio).toPoint(),
                      QSize(int(8 * zoom * ratio), int(2 * zoom * ratio)));
    int differing = 0;
    for (int y = patch.top(); y <= patch.bottom(); ++y)
        for (int x = patch.left(); x <= patch.right(); ++x)
            if (face.rect().contains(x - at.x(), y - at.y()) &&
                qAlpha(face.pixel(x - at.x(), y - at.y())) == 255)
                differing += painted.pixel(x, y) != face.pixel(x - at.x(), y - at.y());
    QVERIFY2(differing == 0,
             qPrintable(QStringLiteral("%1 pixels of the face differ").arg(differing)));
}

void ZoomTest::zoomKeysStepOnMenuAndPracticeScreen_data()
{
    QTest::addColumn<QString>("screen"); // menu, listening or groups
    QTest::addColumn<qreal>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<qreal>("to");
    const int ctrl = Qt::ControlModifier;
    const int keypad = Qt::ControlModifier | Qt::KeypadModifier;
    for (const char* screen : {"menu", "listening", "groups"}) {
        auto row = [&](const char* name, qreal from, int key, int modifiers, qreal to) {
            QTest::addRow("%s: %s", screen, name) << screen << from << key << modifiers << to;
        };
        row("Ctrl+Plus", 1.0, Qt::Key_Plus, ctrl, 1.25);
        row("Ctrl+=", 1.25, Qt::Key_Equal, ctrl, 1.5);
        row("keypad plus", 1.5, Qt::Key_Plus, keypad, 2.0);
        row("Ctrl+Minus", 2.0, Qt::Key_Minus, ctrl, 1.5);
        row("keypad minus", 1.25, Qt::Key_Minus, keypad, 1.0);
        row("Ctrl+Minus at 100 %", 1.0, Qt::Key_Minus, ctrl, 1.0);
        row("Ctrl+Plus at 300 %", 3.0, Qt::Key_Plus, ctrl, 3.0);
        row("Ctrl+0", 2.5, Qt::Key_0, ctrl, 1.0);
        row("Ctrl+0 on the keypad", 1.5, Qt::Key_0, keypad, 1.0);
        row("Ctrl+é, the Czech 0", 2.0, Qt::Key_Eacute, ctrl, 1.0);
    }
}

// The zoom keys act wherever the keyboard is, and type or answer nothing.
void ZoomTest::zoomKeysStepOnMenuAndPracticeScreen()
{
    QFETCH(QString, screen);
    QFETCH(qreal, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(qreal, to);
    QScreen* large = screenNamed(QStringLiteral("large"));
    QVERIFY(showOn(large));
    if (!holds(large, std::max(from, to)))
        QSKIP("the screen does not hold this step at this scale factor");
    QWidget* window = m_f->window.get();
    const WindowControls& c = m_f->c();
    QVERIFY(zoomTo(from));

    if (screen == QLatin1String("listening")) {
        QTest::mouseClick(modeButton(c, "listeningButton"), Qt::LeftButton);
        QVERIFY(m_f->runs<ListeningMode>());
    } else if (screen == QLatin1String("groups")) {
        QTest::mouseClick(modeButton(c, "groupsButton"), Qt::LeftButton);
        QVERIFY(c.answerBox->hasFocus());
    }
    const int plays = int(m_f->player.names.size());
    const qsizetype slotsShown = std::count_if(c.answerSlots.begin(), c.answerSlots.end(),
                                               [](QWidget* slot) { return slot->isVisible(); });

    press(window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(zoom().zoom(), to);
    QCOMPARE(window->size(), zoomedSize(baseSize(), to));
    // Nothing typed, answered or played.
    QCOMPARE(int(m_f->player.names.size()), plays);
    QVERIFY(c.answerBox->text().isEmpty());
    QCOMPARE(std::count_if(c.answerSlots.begin(), c.answerSlots.end(),
                           [](QWidget* slot) { return slot->isVisible(); }),
             slotsShown);
    QCOMPARE(c.menuFrame->isVisible(), screen == QLatin1String("menu"));
}

void ZoomTest::zoomStopsAtTheScreensFreeArea_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("1920 x 1080") << "laptop";
    QTest::newRow("large") << "large";
    QTest::newRow("2x pixels") << "sharp";
}

// Ctrl+Plus climbs to the largest step whose window, frame and all, fits the
// screen's free area, and no further; each step stands in the middle of it.
void ZoomTest::zoomStopsAtTheScreensFreeArea()
{
    QFETCH(QString, screen);
    QScreen* target = screenNamed(screen);
    QVERIFY(showOn(target));
    QWidget* window = m_f->window.get();
    qreal largest = 1;
    for (qreal step : zoomSteps)
        if (holds(target, step))
            largest = step;

    for (int i = 0; i < 8; ++i) {
        press(window, Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(zoom().zoom() <= largest);
        if (zoom().zoom() > 1) {
            QVERIFY(target->availableGeometry().contains(window->frameGeometry()));
            QCOMPARE(window->screen(), target);
        }
    }
    QCOMPARE(zoom().zoom(), largest);
    if (screen == QLatin1String("laptop") && window->devicePixelRatioF() == 1)
        QCOMPARE(largest, 1.5); // 200 % would be 1110 pixels high
}

// Full screen changes what the window shows, not what its keys do: Esc on
// the practice screen brings the menu back, and on the menu it ends the
// program; only F11 leaves full screen, to the step the window had.
void ZoomTest::fullScreenKeepsEscAsExit()
{
    QScreen* laptop = screenNamed(QStringLiteral("laptop"));
    QVERIFY(showOn(laptop));
    QWidget* window = m_f->window.get();
    const WindowControls& c = m_f->c();
    const qreal windowed = holds(laptop, 1.25) ? 1.25 : 1.0;
    QVERIFY(zoomTo(windowed));

    press(window, Qt::Key_F11);
    QVERIFY(zoom().isFullScreen());
    QVERIFY(window->isFullScreen());
    const qreal fitted = zoom().zoom();
    // The zoom keys leave the size to the screen.
    press(window, Qt::Key_Plus, Qt::ControlModifier);
    press(window, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(zoom().zoom(), fitted);

    QTest::mouseClick(modeButton(c, "listeningButton"), Qt::LeftButton);
    QVERIFY(!c.menuFrame->isVisible());
    press(window, Qt::Key_Escape);
    QVERIFY(c.menuFrame->isVisible());
    QVERIFY(zoom().isFullScreen());
    QCOMPARE(m_f->programEnds, 0);
    press(window, Qt::Key_Escape);
    QCOMPARE(m_f->programEnds, 1);
    QVERIFY(zoom().isFullScreen());

    press(window, Qt::Key_F11);
    QVERIFY(!zoom().isFullScreen());
    QVERIFY(!window->isFullScreen());
    QCOMPARE(zoom().zoom(), windowed);
    QTRY_COMPARE(window->size(), zoomedSize(baseSize(), windowed));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QCOMPARE(window->palette().color(QPalette::Window), QColor(0x80, 0x80, 0x80));
}

// Ctrl+Minus in full screen changes neither the fitted layout nor the step
// that F11 goes back to.
void ZoomTest::zoomOutDoesNothingInFullScreen()
{
    QScreen* large = screenNamed(QStringLiteral("large"));
    QVERIFY(showOn(large));
    QWidget* window = m_f->window.get();
    QVERIFY(holds(large, 1.5));
    QVERIFY(zoomTo(1.5));

    press(window, Qt::Key_F11);
    QVERIFY(zoom().isFullScreen());
    const qreal fitted = zoom().zoom();
    QVERIFY(fitted > 1.5);
    for (int i = 0; i < 3; ++i) {
        press(window, Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY(zoom().isFullScreen());
        QVERIFY(window->isFullScreen());
        QCOMPARE(zoom().zoom(), fitted);
    }

    press(window, Qt::Key_F11);
    QVERIFY(!zoom().isFullScreen());
    QCOMPARE(zoom().zoom(), 1.5);
    QTRY_COMPARE(window->size(), zoomedSize(baseSize(), 1.5));
}

// My letters is made when it first opens, perhaps while the main window is
// zoomed, and places its tiles anew at each opening: the window, its columns
// and its tiles stand at their 1x places times the zoom of the moment.
void ZoomTest::myLettersFollowsTheZoom()
{
    QScreen* large = screenNamed(QStringLiteral("large"));
    QVERIFY(showOn(large));
    MainWindow* window = m_f->window.get();
    if (!holds(large, 2))
        QSKIP("the screen does not hold 200 % at this scale factor");
    // A series begun fills the pool, whose letters the tiles show.
    QTest::mouseClick(modeButton(m_f->c(), "listeningButton"), Qt::LeftButton);
    press(window, Qt::Key_Escape);
    const QSize tileAt1x = tileRect(0, 0).size();
    for (const qreal step : {2.0, 1.0, 1.5}) {
        press(window, Qt::Key_0, Qt::ControlModifier);
        QVERIFY(zoomTo(step));
        window->openMyLetters();
        MyLettersWindow* letters = window->myLettersWindow();
        QVERIFY(letters);
        QTRY_VERIFY(letters->isVisible());
        QCOMPARE(letters->size(), zoomedSize(QSize(752, 504), step));
        const MyLettersControls& l = letters->controls();
        int shown = 0;
        for (LetterTile* tile : l.tiles) {
            if (tile->isHidden())
                continue;
            ++shown;
            const QSize want = zoomedSize(tileAt1x, step);
            QVERIFY2(qAbs(tile->width() - want.width()) <= 1 &&
                         qAbs(tile->height() - want.height()) <= 1,
                     qPrintable(QStringLiteral("%1 at %2").arg(tile->text()).arg(step)));
            bool inAColumn = false;
            for (QWidget* column : l.boxColumns)
                inAColumn = inAColumn || column->geometry().contains(tile->geometry());
            QVERIFY2(inAColumn, qPrintable(tile->text()));
        }
        QVERIFY(shown > 0);
        letters->reject();
        QTRY_VERIFY(!letters->isVisible());
    }
}

// The Learner window is made when it first opens, perhaps while the main
// window is zoomed: it stands at its 1x size times the zoom of the moment,
// and so do its list's names, the learner practising among them.
void ZoomTest::learnerWindowFollowsTheZoom()
{
    QScreen* large = screenNamed(QStringLiteral("large"));
    QVERIFY(showOn(large));
    MainWindow* window = m_f->window.get();
    if (!holds(large, 2))
        QSKIP("the screen does not hold 200 % at this scale factor");
    const progress::LearnerId anna = m_f->store->createLearner(QStringLiteral("Anna")).id;
    m_f->store->createLearner(QStringLiteral("Bob"));
    window->chooseLearner(anna);
    for (const qreal step : {2.0, 1.0, 1.5}) {
        press(window, Qt::Key_0, Qt::ControlModifier);
        QVERIFY(zoomTo(step));
        window->openLearners();
        LearnerWindow* learners = window->learnerWindow();
        QVERIFY(learners);
        QTRY_VERIFY(learners->isVisible());
        QCOMPARE(learners->size(), zoomedSize(QSize(500, 406), step));
        const LearnerControls& l = learners->controls();
        QCOMPARE(l.learnerList->geometry(), zoomedRect(twipsRect(240, 750, 5040, 3090), step));
        // 9.75 points are 13 pixels at 1x.
        const int listPixels = QFontInfo(l.learnerList->font()).pixelSize();
        QVERIFY2(qAbs(listPixels - 13 * step) <= 1, qPrintable(QString::number(listPixels)));
        // The learner practising, in bold, at the list's size.
        const QListWidgetItem* current =
            l.learnerList->findItems(QStringLiteral("Anna"), Qt::MatchExactly).front();
        QVERIFY(current->font().bold());
        QCOMPARE(QFontInfo(current->font()).pixelSize(), listPixels);
        learners->reject();
        QTRY_VERIFY(!learners->isVisible());
    }
}

void ZoomTest::aZoomChangeRepaintsOnce_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Ctrl+Plus") << int(Qt::Key_Plus) << int(Qt::ControlModifier);
    QTest::newRow("F11") << int(Qt::Key_F11) << int(Qt::NoModifier);
}

// A change of zoom paints the window once: no control is painted twice, and
// none is left at its old size.
void ZoomTest::aZoomChangeRepaintsOnce()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QVERIFY(showOn(screenNamed(QStringLiteral("large"))));
    QWidget* window = m_f->window.get();
    QTest::qWait(50);
    PaintCount count(window);
    press(window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(count.paints[window] >= 1);
    QTest::qWait(200);
    for (const auto& [widget, paints] : count.paints)
        QVERIFY2(paints == 1,
                 qPrintable(
                     QStringLiteral("%1 painted %2 times").arg(widget->objectName()).arg(paints)));
    QCOMPARE(count.paints[window], 1);
    QVERIFY(count.paints[m_f->c().titleLabel] == 1);
}

// Back at 100 % the window is as it was built: the same places, fonts,
// pictures and style as before any zoom.
void ZoomTest::backAt100PercentAllIsAsAtStart()
{
    QScreen* large = screenNamed(QStringLiteral("large"));
    QVERIFY(showOn(large));
    QWidget* window = m_f->window.get();
    const Layout shown = layoutOf({window, m_f->c().optionsWindow});
    const QImage face = m_f->window->skinPictures().buttonFace.toImage();
    QVERIFY(zoomTo(holds(large, 3) ? 3 : 1.25));
    press(window, Qt::Key_F11);
    press(window, Qt::Key_F11);
    press(window, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(zoom().zoom(), 1.0);
    const Layout now = layoutOf({window, m_f->c().optionsWindow});
    QVERIFY(m_f->window->skinPictures().buttonFace.toImage() == face);
    for (const auto& [widget, before] : shown) {
        const Placed& after = now.at(widget);
        QVERIFY2(after.rect == before.rect, qPrintable(widget->objectName()));
        QCOMPARE(after.points, before.points);
        QVERIFY2(after.picture.toImage() == before.picture.toImage(),
                 qPrintable(widget->objectName()));
        QCOMPARE(after.picture.devicePixelRatio(), before.picture.devicePixelRatio());
    }
    QCOMPARE(m_f->c().lettersBox->style(), QApplication::style());
    QVERIFY((window->frameGeometry().center() - large->availableGeometry().center())
                .manhattanLength() <= 1);
}

// A window moved to a screen with another pixel ratio shows the pictures
// made for that ratio.
void ZoomTest::picturesFollowTheScreensPixelRatio()
{
    QScreen* large = screenNamed(QStringLiteral("large"));
    QScreen* sharp = screenNamed(QStringLiteral("sharp"));
    QVERIFY(showOn(large));
    QWidget* window = m_f->window.get();
    const qreal before = window->devicePixelRatioF();
    window->move(sharp->availableGeometry().topLeft() + QPoint(20, 20));
    QTRY_COMPARE(window->screen(), sharp);
    QVERIFY(window->devicePixelRatioF() > before);
    checkPictures(window->devicePixelRatioF(), 1);
}

void ZoomTest::tooltipsNameTheKeys_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("zoomWord");
    QTest::newRow("English") << Language::English << "Zoom";
    QTest::newRow("Czech") << Language::Czech << "Zvětšení";
    QTest::newRow("Slovak") << Language::Slovak << "Zväčšenie";
}

// Where the replay key is named, so are the zoom keys; the window's own
// tooltip names them and says that F11, not Esc, leaves full screen.
void ZoomTest::tooltipsNameTheKeys()
{
    QFETCH(Language, language);
    QFETCH(QString, zoomWord);
    m_f = std::make_unique<WindowFixture>(language);
    const QString replay = m_f->c().loudspeaker->toolTip();
    const QString window = m_f->window->toolTip();
    QVERIFY2(replay.contains(QLatin1String("(F5)")), qPrintable(replay));
    for (const QString& tip : {replay, window}) {
        QVERIFY2(tip.contains(zoomWord), qPrintable(tip));
        for (const char* key : {"Ctrl+Plus", "Ctrl+0", "F11 ("})
            QVERIFY2(tip.contains(QLatin1String(key)), qPrintable(tip));
        QVERIFY2(tip.count(QLatin1String("F11")) == 2, qPrintable(tip));
    }
}

QTEST_MAIN(ZoomTest)
#include "tst_zoom.moc"
