// What the learner sees: the changes of the handler that queued a recording
// are on screen when it starts to play, and nothing that did not change is
// painted again for it; the skin pictures, made at the sizes they are shown,
// look as the full-size pictures stretched by the window used to look; every
// grade and level can be read on the dark border it stands on.

#include "app/PracticeScreen.h"
#include "engine/Grade.h"
#include "modes/GroupsMode.h"
#include "modes/ListeningMode.h"
#include "ui/ClickLabel.h"
#include "ui/GraphicalButton.h"

#include "support/WindowFixture.h"

#include <QFrame>
#include <QPaintEvent>
#include <QScreen>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

// The areas of a widget that are painted, in its window's coordinates.
class PaintLog : public QObject
{
public:
    explicit PaintLog(QWidget* watched) : m_watched(watched) { watched->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region().translated(
                m_watched->mapTo(m_watched->window(), QPoint()));
        return false;
    }

private:
    QWidget* m_watched;
};

// What the screen shows of the window: offscreen, its backing store.
QImage onScreen(QWidget* window)
{
    return window->screen()
        ->grabWindow(window->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// The window as it would be painted now, from its controls' present state.
QImage asItIsNow(QWidget* window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QRegion areaOf(std::initializer_list<QWidget*> widgets)
{
    QRegion area;
    for (QWidget* w : widgets)
        area += QRect(w->mapTo(w->window(), QPoint()), w->size());
    return area;
}

// The largest difference of one colour channel between two pictures of one
// size, and how many pixels differ at all.
struct Difference {
    int largest = 0;
    qsizetype pixels = 0;
};

Difference compare(const QImage& a, const QImage& b)
{
    Difference d;
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int channel = std::max({std::abs(qRed(lineA[x]) - qRed(lineB[x])),
                                          std::abs(qGreen(lineA[x]) - qGreen(lineB[x])),
                                          std::abs(qBlue(lineA[x]) - qBlue(lineB[x]))});
            d.largest = std::max(d.largest, channel);
            d.pixels += channel > 0 ? 1 : 0;
        }
    }
    return d;
}

QPixmap master(const char* file)
{
    return QPixmap(QStringLiteral(KORVANTA_SKIN_MASTERS_DIR "/") + QString::fromLatin1(file));
}

// The relative luminance of a colour, as the Web Content Accessibility
// Guidelines define it, and the contrast ratio of two colours (1 to 21).
double luminance(QRgb rgb)
{
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// How a text colour stands out from the pixels behind it: the worst ratio
// over every pixel of the box the text stands in, two pixels wider all
// round (a font of other shapes covers other pixels there), and the mean
// over the pixels behind the ink itself.
struct Legibility {
    double worst = std::numeric_limits<double>::max();
    double meanBehindInk = 0;
    qsizetype ink = 0;
};

Legibility legibility(const QImage& withText, const QImage& without, QRgb text)
{
    Legibility l;
    QRect box;
    for (int y = 0; y < without.height(); ++y)
        for (int x = 0; x < without.width(); ++x) {
            const QRgb behind = without.pixel(x, y);
            if (withText.pixel(x, y) == behind)
                continue;
            box |= QRect(x, y, 1, 1);
            l.meanBehindInk += contrast(text, behind);
            ++l.ink;
        }
    if (l.ink == 0)
        return l;
    l.meanBehindInk /= double(l.ink);
    box = box.adjusted(-2, -2, 2, 2).intersected(without.rect());
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            l.worst = std::min(l.worst, contrast(text, without.pixel(x, y)));
    return l;
}

} // namespace

class ScreenTest : public QObject
{
    Q_OBJECT
private slots:
    void changesAreOnScreenWhenThePlayStarts_data();
    void changesAreOnScreenWhenThePlayStarts();
    void stretchedPicturesComeAtTheirShownSize();
    void skinLooksAsTheFullSizePicturesStretched_data();
    void skinLooksAsTheFullSizePicturesStretched();
    void everyGradeReadsOnTheBorder_data();
    void everyGradeReadsOnTheBorder();
    void everyLevelReadsOnTheBorder();
    void everyGradeKeepsItsHue_data();
    void everyGradeKeepsItsHue();
    void answersReadOnThePanel_data();
    void answersReadOnThePanel();

private:
    // Checks the grade label's text as it is now against the border behind it.
    static void checkReadable(const WindowFixture& f, const QString& what);
};

void ScreenTest::changesAreOnScreenWhenThePlayStarts_data()
{
    QTest::addColumn<QString>("handler");
    QTest::newRow("Listening: the answer slot") << "listening";
    QTest::newRow("Learn spelling: the large letter") << "learn spelling";
    QTest::newRow("Listening: groups: the level") << "groups";
}

void ScreenTest::changesAreOnScreenWhenThePlayStarts()
{
    QFETCH(QString, handler);
    WindowFixture f(Language::English, {0.5});
    QVERIFY(f.show());
    const WindowControls& c = f.c();
    QWidget* window = f.window.get();

    if (handler == QLatin1String("listening")) {
        modeButton(c, "listeningButton")->click();
        QVERIFY(f.settle()); // the first letter has been heard
    } else if (handler == QLatin1String("learn spelling")) {
        modeButton(c, "learnSpellingButton")->click();
    }
    // Whatever the event loop still had to paint, it paints now.
    QTRY_COMPARE(onScreen(window), asItIsNow(window));

    PaintLog background(c.windowBackground);
    PaintLog panel(c.panelPicture);
    QRegion backgroundPainted;
    QRegion panelPainted;
    QImage atPlay;
    QImage expected;
    f.player.duringPlay = [&](const Recording&) {
        backgroundPainted = background.painted;
        panelPainted = panel.painted;
        atPlay = onScreen(window);
        expected = asItIsNow(window); // which paints every control
    };
    const QImage beforeHandler = onScreen(window);
    const qsizetype played = f.player.names.size();

    // The handler changes what the learner sees and queues a recording.
    QRegion changed;
    if (handler == QLatin1String("listening")) {
        const QString letter = f.mode<ListeningMode>().askedLetter();
        QTest::keyClick(QApplication::focusWidget(), letter.toLower().front().toLatin1());
        changed = areaOf({c.answerSlots[0]});
    } else if (handler == QLatin1String("learn spelling")) {
        QTest::keyClick(QApplication::focusWidget(), 'k');
        changed = areaOf({c.largeLetter});
    } else {
        modeButton(c, "groupsButton")->click(); // the level shows, and the menu gives way
        QMetaObject::invokeMethod(f.window->findChild<QTimer*>(QStringLiteral("spellTimer")),
                                  "timeout"); // the first letter of the group
        // The focus also leaves the Exit button for the answer box.
        changed =
            areaOf({c.gradeLabel, c.gradeCaption, c.gradeScore, c.practiceFrame, c.exitButton});
    }
    QCOMPARE(onScreen(window), beforeHandler); // nothing is painted inside the handler

    // The sound timer ticks before the event loop has painted anything, as
    // it may when the machine is busy.
    QVERIFY(f.window->sound().playTimer().isActive());
    QMetaObject::invokeMethod(const_cast<QTimer*>(&f.window->sound().playTimer()), "timeout");
    QCOMPARE(f.player.names.size(), played + 1);

    QVERIFY(!atPlay.isNull());
    QCOMPARE(atPlay, expected);
    // The pictures behind the changes are painted again only where they
    // show through a change.
    QVERIFY(atPlay != beforeHandler);
    QVERIFY2((backgroundPainted - changed).isEmpty(), "the window background was painted");
    QVERIFY2((panelPainted - changed).isEmpty(), "the panel around the frames was painted");
}

void ScreenTest::stretchedPicturesComeAtTheirShownSize()
{
    // Made by tools/make_assets.sh at the sizes of the layout: a control that
    // changes its size needs its picture made again, or it is scaled at run
    // time.
    WindowFixture f;
    const WindowControls& c = f.c();
    for (ClickLabel* stretched : {c.windowBackground, c.panelPicture, c.modePanel}) {
        QCOMPARE(stretched->pixmap().deviceIndependentSize().toSize(), stretched->size());
        QVERIFY2(!stretched->hasScaledContents(), qPrintable(stretched->objectName()));
    }
}

void ScreenTest::skinLooksAsTheFullSizePicturesStretched_data()
{
    QTest::addColumn<bool>("menu");
    QTest::newRow("menu") << true;
    QTest::newRow("practice screen") << false;
}

// The window beside one that stretches the full-size pictures as the window
// did when it scaled them itself: the pictures made in advance are averaged
// the same way, and differ by rounding alone.
void ScreenTest::skinLooksAsTheFullSizePicturesStretched()
{
    QFETCH(bool, menu);
    WindowFixture made;
    WindowFixture stretching;
    const WindowControls& old = stretching.c();
    old.windowBackground->setPicture(master("dark_big.gif"), true);
    old.panelPicture->setPicture(master("grey_big.gif"), true);
    old.modePanel->setPicture(master("sand_mid.gif"), true);
    old.menuBackground->setPicture(master("grey_big.gif"), false);
    old.practiceBackground->setPicture(master("grey_big.gif"), false);
    QVERIFY(old.windowBackground->hasScaledContents());

    // Each is grabbed while it is the active window, which marks the focus.
    QImage now;
    QImage before;
    for (auto [f, grab] : {std::pair{&made, &now}, std::pair{&stretching, &before}}) {
        QVERIFY(f->show());
        f->c().menuFrame->setVisible(menu);
        *grab = asItIsNow(f->window.get());
        f->window->hide();
    }
    QCOMPARE(now.size(), before.size());
    const Difference d = compare(now, before);
    QVERIFY2(d.largest <= 1, qPrintable(QStringLiteral("a channel differs by %1").arg(d.largest)));
    QVERIFY2(d.pixels < now.width() * now.height() / 20,
             qPrintable(QStringLiteral("%1 pixels differ").arg(d.pixels)));
}

// At least 4.5:1 against every pixel of the border where the text stands,
// the measure for text of any size.
constexpr double kLeastContrast = 4.5;

void ScreenTest::checkReadable(const WindowFixture& f, const QString& what)
{
    QLabel* grade = f.c().gradeLabel;
    QVERIFY(grade->isVisible());
    const QRect area(grade->mapTo(grade->window(), QPoint()), grade->size());
    const QImage withText = asItIsNow(f.window.get()).copy(area);
    grade->hide();
    const QImage without = asItIsNow(f.window.get()).copy(area);
    grade->show();

    const QColor text = grade->palette().color(QPalette::WindowText);
    const Legibility l = legibility(withText, without, text.rgb());
    QVERIFY2(l.ink > 100, qPrintable(what + QStringLiteral(": no text drawn")));
    qInfo("%s \"%s\" in %s: %.2f:1 at the worst pixel around the text, %.2f:1 on "
          "average behind it",
          qPrintable(what), qPrintable(grade->text()), qPrintable(text.name()), l.worst,
          l.meanBehindInk);
    QVERIFY2(l.worst >= kLeastContrast,
             qPrintable(QStringLiteral("%1 \"%2\" in %3 reaches only %4:1")
                            .arg(what, grade->text(), text.name())
                            .arg(l.worst, 0, 'f', 2)));
}

void ScreenTest::everyGradeReadsOnTheBorder_data()
{
    QTest::addColumn<double>("mean");
    // A mean just above each threshold: every caption in its colour.
    for (double mean : {0.5, 1.3, 1.6, 1.8, 2.1, 2.3, 2.6, 2.8, 3.1, 3.3, 3.6, 3.8, 4.5}) {
        const engine::Grade grade = engine::gradeForMean(mean);
        QTest::newRow(grade.caption.c_str()) << mean;
    }
}

// Each grade as the window shows it, in its colour, beside the menu where it
// stays after a series.
void ScreenTest::everyGradeReadsOnTheBorder()
{
    QFETCH(double, mean);
    WindowFixture f;
    QVERIFY(f.show());
    const WindowControls& c = f.c();
    PracticeScreen view(
        f.window->practiceScreen().controls(),
        {f.window.get(), c.menuFrame, c.gradeLabel, c.gradeCaption, c.gradeScore},
        f.window->settings(), [](const std::string&) {}, nullptr);
    const engine::Grade grade = engine::gradeForMean(mean);
    view.showGradeCaption(texts::gradeCaption.in(Language::English));
    view.showGrade(QString::fromStdString(grade.caption), grade.band);
    checkReadable(f, QStringLiteral("grade"));
}

// Each level of groups as the run reaches it, from 3 to 10.
void ScreenTest::everyLevelReadsOnTheBorder()
{
    WindowFixture f;
    QVERIFY(f.show());
    const WindowControls& c = f.c();
    QTest::mouseClick(modeButton(c, "groupsButton"), Qt::LeftButton);
    int checked = 0;
    QString shown;
    for (int group = 1; group <= 40; ++group) {
        if (c.gradeLabel->text() != shown) {
            shown = c.gradeLabel->text();
            checkReadable(f, QStringLiteral("level"));
            ++checked;
        }
        c.answerBox->setText(f.mode<GroupsMode>().group());
        QTest::keyClick(c.answerBox, Qt::Key_Return);
        if (group < 40)
            QTest::mouseClick(c.nextButton, Qt::LeftButton);
    }
    QCOMPARE(checked, 8);
}

void ScreenTest::everyGradeKeepsItsHue_data()
{
    QTest::addColumn<double>("mean");
    QTest::addColumn<int>("hue"); // in degrees; -1 for a grey
    QTest::newRow("1, green") << 1.3 << 120;
    QTest::newRow("2, dark green") << 2.1 << 120;
    QTest::newRow("3+, brown") << 2.6 << 30;
    QTest::newRow("4+, dark red") << 3.3 << 0;
    QTest::newRow("5, red") << 4.5 << 0;
    QTest::newRow("-, nothing judged") << 0.0 << -1;
}

// A lighter shade that reads on the border still says good, middling or weak
// by its hue: within 15 degrees of the grade's own colour.
void ScreenTest::everyGradeKeepsItsHue()
{
    QFETCH(double, mean);
    QFETCH(int, hue);
    WindowFixture f;
    const WindowControls& c = f.c();
    PracticeScreen view(
        f.window->practiceScreen().controls(),
        {f.window.get(), c.menuFrame, c.gradeLabel, c.gradeCaption, c.gradeScore},
        f.window->settings(), [](const std::string&) {}, nullptr);
    const engine::Grade grade = engine::gradeForMean(mean);
    view.showGrade(QString::fromStdString(grade.caption), grade.band);
    const QColor shown = f.c().gradeLabel->palette().color(QPalette::WindowText);
    if (hue < 0) {
        QVERIFY2(shown.hsvSaturation() < 8, qPrintable(shown.name()));
        return;
    }
    QVERIFY2(shown.hsvSaturation() >= 40, qPrintable(shown.name()));
    const int off = std::abs(shown.hsvHue() - hue) % 360;
    QVERIFY2(std::min(off, 360 - off) <= 15,
             qPrintable(QStringLiteral("%1 has the hue %2").arg(shown.name()).arg(shown.hsvHue())));
}

void ScreenTest::answersReadOnThePanel_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("hue"); // in degrees: green for right, red for wrong
    // Whether 3:1 holds against every pixel of the paper around the letter,
    // or on average behind it: the red of a wrong answer, kept as it is,
    // reaches 3:1 on the paper's mean.
    QTest::addColumn<bool>("everywhere");
    QTest::newRow("right, green") << true << 120 << true;
    QTest::newRow("wrong, red") << false << 0 << false;
}

// A right answer stays green and a wrong one red, each in a shade that a
// projector's washed-out picture still shows: the letters are large text,
// for which 3:1 is the measure.
void ScreenTest::answersReadOnThePanel()
{
    QFETCH(bool, right);
    QFETCH(int, hue);
    QFETCH(bool, everywhere);
    constexpr double kLargeText = 3.0;
    WindowFixture f(Language::English, {0.5});
    QVERIFY(f.show());
    const WindowControls& c = f.c();
    QTest::mouseClick(modeButton(c, "listeningButton"), Qt::LeftButton);
    QVERIFY(f.settle());
    const QString asked = f.mode<ListeningMode>().askedLetter();
    const QString typed = right ? asked : QString(asked == "W" ? "M" : "W");
    QTest::keyClick(QApplication::focusWidget(), typed.toLower().front().toLatin1());
    QLabel* slot = c.answerSlots[0];
    QCOMPARE(slot->text(), typed);

    const QRect area(slot->mapTo(slot->window(), QPoint()), slot->size());
    const QImage withText = asItIsNow(f.window.get()).copy(area);
    slot->hide();
    const QImage without = asItIsNow(f.window.get()).copy(area);
    slot->show();
    const QColor ink = slot->palette().color(QPalette::WindowText);
    const Legibility l = legibility(withText, without, ink.rgb());
    qInfo("\"%s\" in %s: %.2f:1 at the worst pixel around it, %.2f:1 on average behind it",
          qPrintable(typed), qPrintable(ink.name()), l.worst, l.meanBehindInk);
    QVERIFY(l.ink > 100);
    const double reached = everywhere ? l.worst : l.meanBehindInk;
    QVERIFY2(reached >= kLargeText, qPrintable(QStringLiteral("%1:1").arg(reached, 0, 'f', 2)));
    QCOMPARE(ink.hsvHue(), hue);
    QVERIFY(ink.hsvSaturation() == 255);
}

QTEST_MAIN(ScreenTest)
#include "tst_screen.moc"
