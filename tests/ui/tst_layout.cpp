// The built main window against the layout table: place, parent, visibility at
// start and font of each control, and the two frames lying exactly over each other.

#include "ui/Twips.h"
#include "ui/Widgets.h"

#include <QFrame>
#include <QLabel>
#include <QtTest>

#include "support/WindowFixture.h"

class LayoutTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { f = std::make_unique<WindowFixture>(); }
    void cleanup() { f.reset(); }

    void controlsStandWhereTheLayoutPutsThem_data();
    void controlsStandWhereTheLayoutPutsThem();
    void framesLieExactlyOverEachOther();
    void exitButtonHoldsTheFocusWhenTheWindowOpens();
    void windowIsFixedInSize();
    void menuButtonsAndBoxesDoNotOverlap();
    void everyGlyphFitsItsSlotAndClearsTheCorrections();
    void readingButtonsStandBelowEveryLetter();
    void gradeCaptionFitsInTheWindow();
    void focusedButtonDrawsAClearMark();

private:
    std::unique_ptr<WindowFixture> f;
};

void LayoutTest::controlsStandWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<bool>("shownAtStart");
    QTest::addColumn<QString>("family"); // empty: not checked
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");

    const QString win = QStringLiteral("frmKorvanta");
    const QString menu = QStringLiteral("fmeSetting");
    const QString practice = QStringLiteral("fmeSpelling");
    auto row = [](const char* name, const QString& parent, QRect r, bool shown, const char* family,
                  double points, bool bold) {
        QTest::newRow(name) << parent << r << shown << QString::fromLatin1(family) << points
                            << bold;
    };
    // The window.
    row("Command1", win, QRect(9960, 1095, 510, 300), true, "Arial", 9.75, true);
    row("fmeSetting", win, QRect(1320, 1320, 8895, 5895), true, "", 0, false);
    row("fmeSpelling", win, QRect(1320, 1320, 8895, 5895), true, "", 0, false);
    row("Label23", win, QRect(8880, 240, 3015, 375), true, "Georgia", 15.75, true);
    row("Label2", win, QRect(1080, 240, 9375, 1215), true, "Georgia", 48, true);
    row("Image5", win, QRect(1080, 1080, 9375, 6375), true, "", 0, false);
    row("Label8(1)", win, QRect(10440, 7920, 1095, 255), true, "Small Fonts", 6.75, true);
    row("Label6", win, QRect(11520, 75, 300, 285), true, "", 0, false);
    row("lblGrade", win, QRect(10440, 1800, 1335, 1095), false, "Times New Roman", 48, true);
    row("Label3(12)", win, QRect(10320, 1560, 1455, 375), false, "Arial", 12, true);
    row("Image2", win, QRect(10080, 7440, 1530, 855), true, "", 0, false);
    row("Image6", win, QRect(0, -60, 11895, 8445), true, "", 0, false);
    // The menu.
    row("chkNum", menu, QRect(4440, 2760, 2775, 450), true, "Georgia", 9.75, true);
    row("chkLet", menu, QRect(1800, 2760, 2655, 450), true, "Georgia", 9.75, true);
    row("Command4", menu, QRect(2760, 3210, 3975, 435), true, "Georgia", 15.75, true);
    row("cmdGroups", menu, QRect(2520, 1920, 3975, 435), true, "Georgia", 15.75, true);
    row("Command2", menu, QRect(2520, 720, 3975, 435), true, "Georgia", 15.75, true);
    row("cmdStart", menu, QRect(2520, 1320, 3975, 435), true, "Georgia", 15.75, true);
    row("Image13", menu, QRect(6240, 120, 240, 150), true, "", 0, false);
    row("Image4", menu, QRect(6600, 120, 225, 150), true, "", 0, false);
    row("Image12", menu, QRect(6960, 120, 225, 150), true, "", 0, false);
    row("Labelxx", menu, QRect(2160, 4680, 4695, 255), true, "Georgia", 8.25, false);
    row("Label15", menu, QRect(2160, 3600, 4695, 255), true, "Georgia", 8.25, false);
    row("Image9", menu, QRect(1800, 480, 5415, 2175), true, "", 0, false);
    row("Image8", menu, QRect(0, 0, 12780, 8745), true, "", 0, false);
    row("chkProb", menu, QRect(), false, "", 0, false);
    row("Check1", menu, QRect(), false, "", 0, false);
    row("Text1", menu, QRect(), false, "", 0, false);
    // The practice screen.
    row("cmdOK", practice, QRect(6960, 3600, 735, 495), true, "Arial", 13.5, true);
    row("txtAnswer", practice, QRect(1320, 3600, 5655, 525), false, "MS Sans Serif", 17.25, false);
    row("Command5", practice, QRect(3840, 3120, 1215, 255), false, "MS Sans Serif", 8.25, true);
    row("lblNext", practice, QRect(6840, 5040, 1815, 495), false, "Arial", 13.5, true);
    row("Label12", practice, QRect(120, 1920, 8655, 495), false, "Arial", 14.25, true);
    row("lblLetter", practice, QRect(3360, 3000, 2415, 2535), false, "Georgia", 99.75, true);
    row("Label10", practice, QRect(600, 2160, 7695, 495), false, "Arial", 14.25, true);
    row("Label9", practice, QRect(600, 2040, 7695, 495), true, "Arial", 14.25, true);
    row("Image10", practice, QRect(4080, 2400, 750, 615), false, "", 0, false);
    row("Label5(0)", practice, QRect(480, 240, 900, 855), false, "Georgia", 36, true);
    row("Label5(10)", practice, QRect(7680, 240, 900, 855), false, "Georgia", 36, true);
    row("Label5(11)", practice, QRect(480, 1095, 900, 375), false, "Georgia", 12, true);
    row("Label5(21)", practice, QRect(7680, 1095, 900, 375), false, "Georgia", 12, true);
    row("Image1", practice, QRect(0, 0, 12780, 6465), true, "", 0, false);
}

void LayoutTest::controlsStandWhereTheLayoutPutsThem()
{
    QFETCH(QString, parent);
    QFETCH(QRect, twips);
    QFETCH(bool, shownAtStart);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(bool, bold);

    const QString name = QString::fromLatin1(QTest::currentDataTag());
    auto* widget = f->window->findChild<QWidget*>(name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    if (!twips.isNull())
        QCOMPARE(widget->geometry(),
                 twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    QCOMPARE(!widget->isHidden(), shownAtStart);
    if (!family.isEmpty()) {
        QCOMPARE(widget->font().family(), family);
        QCOMPARE(widget->font().pointSizeF(), points);
        QCOMPARE(widget->font().bold(), bold);
    }
}

void LayoutTest::framesLieExactlyOverEachOther()
{
    auto* menu = f->window->findChild<QFrame*>(QStringLiteral("fmeSetting"));
    auto* practice = f->window->findChild<QFrame*>(QStringLiteral("fmeSpelling"));
    QCOMPARE(menu->geometry(), practice->geometry());
    // The menu lies above the practice screen, so showing it covers the practice.
    const QList<QObject*> order = f->window->children();
    QVERIFY(order.indexOf(menu) > order.indexOf(practice));
}

void LayoutTest::exitButtonHoldsTheFocusWhenTheWindowOpens()
{
    f->window->show();
    QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
    QCOMPARE(QApplication::focusWidget(), f->window->controls().Command1);
}

void LayoutTest::windowIsFixedInSize()
{
    QCOMPARE(f->window->size(), QSize(px(11820), px(8325)));
    QCOMPARE(f->window->minimumSize(), f->window->maximumSize());
    QCOMPARE(f->window->windowTitle(), QStringLiteral("Korvanta"));
}

// Every mode button the menu shows can be clicked whole: none lies over
// another button or a check box (the Reading button's design place lay over
// the check boxes, which themselves touch by a pixel, as designed).
void LayoutTest::menuButtonsAndBoxesDoNotOverlap()
{
    QList<QAbstractButton*> shown;
    for (QAbstractButton* control : f->c().fmeSetting->findChildren<QAbstractButton*>())
        if (!control->isHidden())
            shown << control;
    const QList<GraphicalButton*> modeButtons = f->c().fmeSetting->findChildren<GraphicalButton*>();
    QCOMPARE(modeButtons.size(), 4);
    for (GraphicalButton* button : modeButtons) {
        QVERIFY(!button->isHidden());
        for (QAbstractButton* other : shown)
            QVERIFY2(
                other == button || !button->geometry().intersects(other->geometry()),
                qPrintable(button->objectName() + QStringLiteral(" over ") + other->objectName()));
    }
}

namespace
{

// Where a label with its text centred at the top draws the ink of one
// character, in the coordinates of the label's parent.
QRect inkOf(const QLabel* label, QChar ch)
{
    const QFontMetrics metrics(label->font());
    const int left = (label->width() - metrics.horizontalAdvance(ch)) / 2;
    return metrics.boundingRect(ch).translated(label->x() + left, label->y() + metrics.ascent());
}

const QString kSlotCharacters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_?");

} // namespace

// A W is whole in its slot, and neither a Q's tail nor the "_" of a position
// left empty touches the correction beneath.
void LayoutTest::everyGlyphFitsItsSlotAndClearsTheCorrections()
{
    for (int k = 0; k < kAnswerSlots; ++k) {
        const QLabel* answer = f->c().Label5[k];
        const QLabel* correction = f->c().Label5[k + kAnswerSlots];
        int lowestAnswer = 0;
        for (const QChar ch : kSlotCharacters) {
            const QRect answerInk = inkOf(answer, ch);
            QVERIFY2(answer->geometry().contains(answerInk), qPrintable(QString(ch)));
            lowestAnswer = std::max(lowestAnswer, answerInk.bottom());
            QVERIFY2(correction->geometry().contains(inkOf(correction, ch)),
                     qPrintable(QString(ch)));
        }
        for (const QChar ch : kSlotCharacters)
            QVERIFY2(inkOf(correction, ch).top() > lowestAnswer, qPrintable(QString(ch)));
    }
}

// Correct and Wrong keep their left edges and sizes, below the lowest ink of
// any letter or digit the large letter shows, and inside the frame.
void LayoutTest::readingButtonsStandBelowEveryLetter()
{
    const Controls& c = f->c();
    QCOMPARE(c.Command6->geometry().x(), px(3360));
    QCOMPARE(c.Command7->geometry().x(), px(4680));
    for (GraphicalButton* verdict : {c.Command6, c.Command7}) {
        QCOMPARE(verdict->size(), QSize(px(1095), px(315)));
        QCOMPARE(verdict->y(), c.Command6->y());
        QVERIFY(c.fmeSpelling->rect().contains(verdict->geometry()));
        for (const QChar ch : QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"))
            QVERIFY2(inkOf(c.lblLetter, ch).bottom() < verdict->y(), qPrintable(QString(ch)));
    }
}

void LayoutTest::gradeCaptionFitsInTheWindow()
{
    const QLabel* caption = f->c().Label3_12;
    const QFontMetrics metrics(caption->font());
    for (const char* text : {"Your grade:", "Známka:", "Level:"})
        QVERIFY2(caption->x() + metrics.horizontalAdvance(QString::fromUtf8(text)) <=
                     f->window->width(),
                 text);
}

// The keyboard's place shows on every graphical button: a ring of dots in
// the caption's colour inside the bevel, and none without the focus.
void LayoutTest::focusedButtonDrawsAClearMark()
{
    f->window->show();
    QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
    for (GraphicalButton* button : {f->c().Command1, f->c().cmdStart, f->c().cmdGroups}) {
        const QColor ink = button->palette().color(QPalette::ButtonText);
        auto inkOnRing = [&] {
            const QImage image = button->grab().toImage();
            int count = 0;
            for (int x = 2; x < image.width() - 2; ++x)
                for (int y : {2, 3, image.height() - 4, image.height() - 3})
                    count += image.pixelColor(x, y) == ink;
            return count;
        };
        button->clearFocus();
        const int unfocused = inkOnRing();
        button->setFocus();
        QVERIFY(button->hasFocus());
        const int focused = inkOnRing();
        QVERIFY2(focused >= button->width() - unfocused, qPrintable(button->objectName()));
    }
}

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
