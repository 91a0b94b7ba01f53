// The built main window and its Options window against the layout table: place,
// parent, visibility at start and font of each control, the two frames lying
// exactly over each other, nothing shown lying over anything else, and every
// caption fitting its control in each language.

#include "ui/ClickLabel.h"
#include "ui/FlatButton.h"
#include "ui/GraphicalButton.h"
#include "ui/HandPointer.h"
#include "ui/SpokenNotice.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QtTest>

#include <vector>

#include "support/WindowFixture.h"

Q_DECLARE_METATYPE(Language)

class LayoutTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_f = std::make_unique<WindowFixture>(); }
    void cleanup() { m_f.reset(); }

    void controlsStandWhereTheLayoutPutsThem_data();
    void controlsStandWhereTheLayoutPutsThem();
    void framesLieExactlyOverEachOther();
    void exitButtonHoldsTheFocusWhenTheWindowOpens();
    void windowIsFixedInSize();
    void everyGlyphFitsItsSlotAndClearsTheCorrections();
    void readingButtonsStandBelowEveryLetter();
    void gradeCaptionFitsInTheWindow();
    void focusedButtonDrawsAClearMark();
    void focusMarkKeepsClearOfTheCaption_data();
    void focusMarkKeepsClearOfTheCaption();
    void focusedFlatButtonIsRinged_data();
    void focusedFlatButtonIsRinged();
    void flatButtonsKeepTheirPointers_data();
    void flatButtonsKeepTheirPointers();
    void shownControlsDoNotOverlap_data();
    void shownControlsDoNotOverlap();
    void optionsWindowIsFixedInSize();
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();

private:
    static QList<QWidget*> shownControls(QWidget* container);

    std::unique_ptr<WindowFixture> m_f;
};

void LayoutTest::controlsStandWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<bool>("shownAtStart");
    QTest::addColumn<QString>("family"); // empty: not checked
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");

    const QString win = QStringLiteral("mainWindow");
    const QString menu = QStringLiteral("menuFrame");
    const QString practice = QStringLiteral("practiceFrame");
    const QString options = QStringLiteral("optionsWindow");
    auto row = [](const char* name, const QString& parent, QRect r, bool shown, const char* family,
                  double points, bool bold) {
        QTest::newRow(name) << parent << r << shown << QString::fromLatin1(family) << points
                            << bold;
    };
    // The window.
    row("exitButton", win, QRect(9960, 1095, 510, 300), true, "Arial", 9.75, true);
    row("menuFrame", win, QRect(1320, 1320, 8895, 5895), true, "", 0, false);
    // Hidden under the menu, so that nothing of it is reported to a screen reader.
    row("practiceFrame", win, QRect(1320, 1320, 8895, 5895), false, "", 0, false);
    row("editionLabel", win, QRect(8880, 240, 3015, 375), true, "Georgia", 15.75, true);
    row("titleLabel", win, QRect(1080, 240, 9375, 1215), true, "Georgia", 48, true);
    row("panelPicture", win, QRect(1080, 1080, 9375, 6375), true, "", 0, false);
    row("makerLabel", win, QRect(10440, 7920, 1095, 255), true, "Small Fonts", 6.75, true);
    row("exitHotSpot", win, QRect(11520, 75, 300, 285), true, "", 0, false);
    row("gradeLabel", win, QRect(10440, 1800, 1335, 1095), false, "Times New Roman", 48, true);
    row("gradeCaption", win, QRect(10455, 1560, 1365, 375), false, "Arial", 12, true);
    row("logoPicture", win, QRect(10080, 7440, 1530, 855), true, "", 0, false);
    row("windowBackground", win, QRect(0, -60, 11895, 8445), true, "", 0, false);
    // The menu.
    row("numbersBox", menu, QRect(4440, 3360, 2775, 450), true, "Georgia", 9.75, true);
    row("lettersBox", menu, QRect(1800, 3360, 2655, 450), true, "Georgia", 9.75, true);
    row("readingButton", menu, QRect(2520, 2520, 3975, 435), true, "Georgia", 15.75, true);
    row("groupsButton", menu, QRect(2520, 1920, 3975, 435), true, "Georgia", 15.75, true);
    row("learnSpellingButton", menu, QRect(2520, 720, 3975, 435), true, "Georgia", 15.75, true);
    row("listeningButton", menu, QRect(2520, 1320, 3975, 435), true, "Georgia", 15.75, true);
    row("optionsButton", menu, QRect(7335, 3360, 1335, 450), true, "Georgia", 9.75, true);
    row("myLettersButton", menu, QRect(7260, 2790, 1575, 450), true, "Georgia", 9.75, true);
    row("englishFlag", menu, QRect(6240, 120, 240, 150), true, "", 0, false);
    row("czechFlag", menu, QRect(6600, 120, 225, 150), true, "", 0, false);
    row("slovakFlag", menu, QRect(6960, 120, 225, 150), true, "", 0, false);
    row("practisingLine", menu, QRect(240, 3840, 8415, 255), false, "Georgia", 8.25, true);
    row("nothingToPractiseNotice", menu, QRect(240, 3840, 8415, 480), false, "Arial", 9.75, true);
    row("webLink", menu, QRect(1800, 5520, 5415, 255), true, "Georgia", 8.25, false);
    row("noticeCredit", menu, QRect(1800, 5160, 5415, 255), true, "Georgia", 8.25, false);
    row("recordingsCredit", menu, QRect(1800, 4800, 5415, 255), true, "Georgia", 8.25, false);
    row("programmingCredit", menu, QRect(1800, 4440, 5415, 255), true, "Georgia", 8.25, false);
    row("panelOutline", menu, QRect(1800, 480, 5415, 2775), true, "", 0, false);
    row("modePanel", menu, QRect(1800, 480, 5415, 2775), true, "", 0, false);
    row("menuBackground", menu, QRect(0, 0, 12780, 8745), true, "", 0, false);
    // The Options window; shown at start means shown whenever the window is.
    row("problemLettersBox", options, QRect(240, 240, 5175, 330), true, "Georgia", 8.25, true);
    row("aeiGroupBox", options, QRect(600, 600, 2175, 300), false, "Georgia", 8.25, true);
    row("ghjGroupBox", options, QRect(600, 930, 2175, 300), false, "Georgia", 8.25, true);
    row("csGroupBox", options, QRect(600, 1260, 2175, 300), false, "Georgia", 8.25, true);
    row("yvwuqGroupBox", options, QRect(600, 1590, 2175, 300), false, "Georgia", 8.25, true);
    row("practiseSelectedBox", options, QRect(240, 2040, 2535, 330), true, "Georgia", 8.25, true);
    row("ownLettersBox", options, QRect(2880, 2040, 2535, 330), true, "", 0, false);
    row("voiceHeading", options, QRect(240, 2640, 5175, 255), true, "Georgia", 8.25, true);
    row("randomVoiceOption", options, QRect(600, 2940, 4815, 300), true, "Georgia", 8.25, true);
    row("maleVoiceOption", options, QRect(600, 3270, 4815, 300), true, "Georgia", 8.25, true);
    row("femaleVoiceOption", options, QRect(600, 3600, 4815, 300), true, "Georgia", 8.25, true);
    row("closeButton", options, QRect(4095, 4200, 1320, 390), true, "Georgia", 8.25, true);
    // The practice screen.
    row("okButton", practice, QRect(6960, 3600, 735, 495), true, "Arial", 13.5, true);
    row("answerBox", practice, QRect(1320, 3600, 5655, 525), false, "MS Sans Serif", 17.25, false);
    row("repeatButton", practice, QRect(3840, 3120, 1215, 255), false, "MS Sans Serif", 8.25, true);
    row("nextButton", practice, QRect(6840, 5040, 1815, 495), false, "Arial", 13.5, true);
    row("groupsPrompt", practice, QRect(120, 1920, 8655, 495), false, "Arial", 14.25, true);
    row("largeLetter", practice, QRect(3360, 3000, 2415, 2535), false, "Georgia", 99.75, true);
    row("checkPrompt", practice, QRect(600, 2160, 7695, 495), false, "Arial", 14.25, true);
    row("prompt", practice, QRect(600, 2040, 7695, 495), true, "Arial", 14.25, true);
    row("loudspeaker", practice, QRect(4080, 2400, 750, 615), false, "", 0, false);
    row("answerSlots(0)", practice, QRect(480, 240, 900, 855), false, "Georgia", 36, true);
    row("answerSlots(10)", practice, QRect(7680, 240, 900, 855), false, "Georgia", 36, true);
    row("answerSlots(11)", practice, QRect(480, 1095, 900, 375), false, "Georgia", 12, true);
    row("answerSlots(21)", practice, QRect(7680, 1095, 900, 375), false, "Georgia", 12, true);
    row("practiceBackground", practice, QRect(0, 0, 12780, 6465), true, "", 0, false);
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
    auto* widget = m_f->window->findChild<QWidget*>(name);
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
    auto* menu = m_f->window->findChild<QFrame*>(QStringLiteral("menuFrame"));
    auto* practice = m_f->window->findChild<QFrame*>(QStringLiteral("practiceFrame"));
    QCOMPARE(menu->geometry(), practice->geometry());
    // The menu lies above the practice screen, so showing it covers the practice.
    const QList<QObject*> order = m_f->window->children();
    QVERIFY(order.indexOf(menu) > order.indexOf(practice));
}

void LayoutTest::exitButtonHoldsTheFocusWhenTheWindowOpens()
{
    m_f->window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_f->window.get()));
    QCOMPARE(QApplication::focusWidget(), m_f->window->controls().exitButton);
}

void LayoutTest::windowIsFixedInSize()
{
    QCOMPARE(m_f->window->size(), QSize(px(11820), px(8325)));
    QCOMPARE(m_f->window->minimumSize(), m_f->window->maximumSize());
    QCOMPARE(m_f->window->windowTitle(), QStringLiteral("Korvanta"));
}

QList<QWidget*> LayoutTest::shownControls(QWidget* container)
{
    // The background pictures and the panel's outline lie under everything;
    // a notice that only a screen reader hears is never seen.
    const QStringList backgrounds = {QStringLiteral("menuBackground"), QStringLiteral("modePanel"),
                                     QStringLiteral("panelOutline")};
    QList<QWidget*> shown;
    for (QWidget* w : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden() && !backgrounds.contains(w->objectName()) &&
            !qobject_cast<SpokenNotice*>(w))
            shown << w;
    return shown;
}

void LayoutTest::shownControlsDoNotOverlap_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<int>("expected"); // how many controls it shows

    // The menu with the line that names a narrowed set, and the Options
    // window with the problem groups: each with all it can show at once.
    QTest::newRow("menu") << "menuFrame" << 16;
    QTest::newRow("Options window") << "optionsWindow" << 12;
    // The notice of a start that found nothing, which stands in for the line.
    QTest::newRow("menu with the notice") << "menuFrame" << 16;
}

// Every control that a container shows can be seen and clicked whole: none
// lies over another, and none reaches beyond the container's edge. The check
// boxes Letters and Numbers touch by one pixel, as designed.
void LayoutTest::shownControlsDoNotOverlap()
{
    QFETCH(QString, container);
    QFETCH(int, expected);
    const Controls& c = m_f->c();
    c.problemLettersBox->setChecked(true); // shows the groups, and the line on the menu
    if (QByteArray(QTest::currentDataTag()) == "menu with the notice") {
        c.practiseSelectedBox->setChecked(true); // nothing left to practise
        modeButton(c, "listeningButton")->click();
        QVERIFY(!c.nothingToPractiseNotice->isHidden());
    }

    auto* holder = m_f->window->findChild<QWidget*>(container);
    QVERIFY(holder);
    const QList<QWidget*> shown = shownControls(holder);
    QCOMPARE(shown.size(), expected);
    for (QWidget* w : shown) {
        QVERIFY2(holder->rect().contains(w->geometry()),
                 qPrintable(w->objectName() + QStringLiteral(" beyond the edge")));
        for (QWidget* other : shown) {
            if (other == w)
                continue;
            QRect overlap = w->geometry().intersected(other->geometry());
            const bool designedTouch = (w == c.lettersBox || w == c.numbersBox) &&
                                       (other == c.lettersBox || other == c.numbersBox) &&
                                       overlap.width() <= 1;
            QVERIFY2(overlap.isEmpty() || designedTouch,
                     qPrintable(w->objectName() + QStringLiteral(" over ") + other->objectName()));
        }
    }
}

void LayoutTest::optionsWindowIsFixedInSize()
{
    QDialog* options = m_f->c().optionsWindow;
    QCOMPARE(options->size(), QSize(px(5655), px(4830)));
    QCOMPARE(options->minimumSize(), options->maximumSize());
    QVERIFY(options->isModal());
    QVERIFY(options->isHidden());
    QCOMPARE(options->parentWidget(), m_f->window.get()); // it opens over the main window
}

void LayoutTest::captionsFitTheirControls_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("byFlag");
    // English at load keeps the design captions; the flag sets its own.
    QTest::newRow("English at load") << Language::English << false;
    QTest::newRow("English") << Language::English << true;
    QTest::newRow("Czech") << Language::Czech << false;
    QTest::newRow("Slovak") << Language::Slovak << false;
}

// Each caption of the menu and of the Options window, and the edition, is
// drawn whole: its text fits the room that its control leaves for it, across
// and down.
void LayoutTest::captionsFitTheirControls()
{
    QFETCH(Language, language);
    QFETCH(bool, byFlag);
    m_f = std::make_unique<WindowFixture>(language);
    const Controls& c = m_f->c();
    if (byFlag)
        QTest::mouseClick(c.englishFlag, Qt::LeftButton);

    // The room a control leaves for its text: a check box or option button
    // keeps the indicator and the spacing after it, and a button its bevel.
    auto room = [](QWidget* w) {
        QStyle* style = w->style();
        if (qobject_cast<QRadioButton*>(w))
            return w->width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) -
                   style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
        if (qobject_cast<QCheckBox*>(w))
            return w->width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) -
                   style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
        if (qobject_cast<GraphicalButton*>(w))
            return w->width() - 2;
        return w->width();
    };
    const QList<QWidget*> captioned = {modeButton(c, "listeningButton"),
                                       modeButton(c, "learnSpellingButton"),
                                       modeButton(c, "readingButton"),
                                       modeButton(c, "groupsButton"),
                                       c.lettersBox,
                                       c.numbersBox,
                                       c.optionsButton,
                                       c.editionLabel,
                                       c.myLettersButton,
                                       c.programmingCredit,
                                       c.recordingsCredit,
                                       c.noticeCredit,
                                       c.webLink,
                                       c.problemLettersBox,
                                       c.aeiGroupBox,
                                       c.ghjGroupBox,
                                       c.csGroupBox,
                                       c.yvwuqGroupBox,
                                       c.practiseSelectedBox,
                                       c.voiceHeading,
                                       c.randomVoiceOption,
                                       c.maleVoiceOption,
                                       c.femaleVoiceOption,
                                       c.closeButton};
    for (QWidget* w : captioned) {
        const QString text = w->property("text").toString();
        QVERIFY2(!text.isEmpty(), qPrintable(w->objectName()));
        // In fractions of a pixel: a wrapping label breaks a line that is a
        // fraction too wide.
        const QFontMetricsF metrics(w->font());
        const qreal width = metrics.horizontalAdvance(text);
        QVERIFY2(width <= room(w), qPrintable(QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                                                  .arg(w->objectName(), text)
                                                  .arg(width)
                                                  .arg(room(w))));
        QVERIFY2(metrics.height() <= w->height(),
                 qPrintable(QStringLiteral("%1: %2 px high, has %3")
                                .arg(w->objectName())
                                .arg(metrics.height())
                                .arg(w->height())));
    }

    // The notices wrap, and each is read whole within its place.
    c.practiseSelectedBox->setChecked(true);
    modeButton(c, "listeningButton")->click();
    for (QLabel* notice : {c.nothingToPractiseNotice, c.noSoundNotice}) {
        if (notice == c.noSoundNotice)
            notice->setText(texts::noSound.in(language));
        QVERIFY2(notice->wordWrap(), qPrintable(notice->objectName()));
        const QFontMetrics metrics(notice->font());
        const QRect place(QPoint(0, 0), notice->size());
        const QRect needed =
            metrics.boundingRect(place, Qt::AlignHCenter | Qt::TextWordWrap, notice->text());
        QVERIFY2(needed.height() <= place.height() && needed.width() <= place.width(),
                 qPrintable(QStringLiteral("%1: \"%2\" needs %3 × %4 px, has %5 × %6")
                                .arg(notice->objectName(), notice->text())
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(place.width())
                                .arg(place.height())));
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
        const QLabel* answer = m_f->c().answerSlots[k];
        const QLabel* correction = m_f->c().answerSlots[k + kAnswerSlots];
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
    const Controls& c = m_f->c();
    QCOMPARE(c.correctButton->geometry().x(), px(3360));
    QCOMPARE(c.wrongButton->geometry().x(), px(4680));
    for (GraphicalButton* verdict : {c.correctButton, c.wrongButton}) {
        QCOMPARE(verdict->size(), QSize(px(1095), px(315)));
        QCOMPARE(verdict->y(), c.correctButton->y());
        QVERIFY(c.practiceFrame->rect().contains(verdict->geometry()));
        for (const QChar ch : QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"))
            QVERIFY2(inkOf(c.largeLetter, ch).bottom() < verdict->y(), qPrintable(QString(ch)));
    }
}

// Between the grey panel, which lies above it, and the window's right edge.
void LayoutTest::gradeCaptionFitsInTheWindow()
{
    const QLabel* caption = m_f->c().gradeCaption;
    QVERIFY(caption->x() >= m_f->c().panelPicture->geometry().right() + 1);
    const QFontMetrics metrics(caption->font());
    for (const char* text : {"Your grade:", "Známka:", "Level:"})
        QVERIFY2(caption->x() + metrics.horizontalAdvance(QString::fromUtf8(text)) <=
                     m_f->window->width(),
                 text);
}

// The keyboard's place shows on every graphical button: a ring of dots in
// the caption's colour along its edge, and none without the focus.
void LayoutTest::focusedButtonDrawsAClearMark()
{
    m_f->window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_f->window.get()));
    for (GraphicalButton* button : {m_f->c().exitButton, modeButton(m_f->c(), "listeningButton"),
                                    modeButton(m_f->c(), "groupsButton")}) {
        const QColor ink = button->palette().color(QPalette::ButtonText);
        auto inkOnRing = [&] {
            const QImage image = button->grab().toImage();
            int count = 0;
            for (int x = 0; x < image.width(); ++x)
                for (int y : {0, 1, image.height() - 2, image.height() - 1})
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

void LayoutTest::focusMarkKeepsClearOfTheCaption_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("English") << Language::English;
    QTest::newRow("Czech") << Language::Czech;
    QTest::newRow("Slovak") << Language::Slovak;
}

// The focus mark and the caption never touch: at least one clear pixel lies
// between any dot of the mark and any pixel of the caption, on every
// graphical button, the small Exit button above all.
void LayoutTest::focusMarkKeepsClearOfTheCaption()
{
    QFETCH(Language, language);
    m_f = std::make_unique<WindowFixture>(language);
    QList<GraphicalButton*> buttons = m_f->window->findChildren<GraphicalButton*>();
    // The main window's buttons first: the Options window, once open, keeps
    // the focus to itself.
    std::stable_partition(buttons.begin(), buttons.end(), [&](const GraphicalButton* b) {
        return b->window() == m_f->window.get();
    });
    QVERIFY(buttons.size() > 1);

    for (GraphicalButton* button : buttons) {
        const QString name = button->objectName();
        QWidget* window = button->window();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }));
        // The practice screen's buttons take the focus only without the menu
        // over them.
        m_f->c().menuFrame->setVisible(!m_f->c().practiceFrame->isAncestorOf(button));
        button->setEnabled(true);
        button->show();

        // The pixels that the caption changes, and those that the focus does.
        button->clearFocus();
        const QImage plain = button->grab().toImage();
        const QString caption = button->text();
        button->setText(QString());
        const QImage uncaptioned = button->grab().toImage();
        button->setText(caption);
        button->setFocus();
        QVERIFY2(button->hasFocus(), qPrintable(name));
        const QImage focused = button->grab().toImage();

        // Ink of the caption as a mask; the mark's pixels, listed.
        const auto at = [&plain](QPoint p) {
            return static_cast<std::size_t>(p.y()) * static_cast<std::size_t>(plain.width()) +
                   static_cast<std::size_t>(p.x());
        };
        std::vector<bool> ink(at(QPoint(0, plain.height())), false);
        QList<QPoint> mark;
        bool anyInk = false;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                if (plain.pixel(x, y) != uncaptioned.pixel(x, y))
                    anyInk = ink[at(QPoint(x, y))] = true;
                if (plain.pixel(x, y) != focused.pixel(x, y))
                    mark << QPoint(x, y);
            }
        }
        QVERIFY2(anyInk && !mark.isEmpty(), qPrintable(name));
        // A caption that itself comes within three pixels of the edge, as the
        // háček of "Č" on the mode buttons does, leaves no room for two
        // pixels of dots and a clear one; there the mark may stand right next
        // to it but never on it. Only the ink around a dot can be too near.
        const QRect roomy = button->rect().adjusted(3, 3, -3, -3);
        for (const QPoint& dot : mark) {
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const QPoint letter = dot + QPoint(dx, dy);
                    if (!plain.rect().contains(letter) || !ink[at(letter)])
                        continue;
                    const int apart = std::max(std::abs(dx), std::abs(dy));
                    if (apart >= (roomy.contains(letter) ? 2 : 1))
                        continue;
                    QFAIL(qPrintable(QStringLiteral("%1 \"%2\": the mark at (%3, %4) is too near "
                                                    "the caption at (%5, %6)")
                                         .arg(name, caption)
                                         .arg(dot.x())
                                         .arg(dot.y())
                                         .arg(letter.x())
                                         .arg(letter.y())));
                }
            }
        }
        button->clearFocus();
    }
}

void LayoutTest::focusedFlatButtonIsRinged_data()
{
    QTest::addColumn<QString>("control");
    for (const char* control : {"englishFlag", "czechFlag", "slovakFlag", "webLink", "loudspeaker"})
        QTest::newRow(control) << control;
}

// A flag, the web link and the loudspeaker are drawn as their picture or
// text alone; holding the focus, they are ringed dark outside and light
// within, around the picture or the text, and not ringed without it.
void LayoutTest::focusedFlatButtonIsRinged()
{
    QFETCH(QString, control);
    m_f->window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_f->window.get()));
    if (control == "loudspeaker")
        QTest::mouseClick(modeButton(m_f->c(), "listeningButton"), Qt::LeftButton);
    auto* button = m_f->window->findChild<FlatButton*>(control);
    QVERIFY(button);
    QVERIFY(button->isVisible());
    // The ring's corner: the picture's, or where the text starts.
    auto ringAt = [&](QPoint corner) {
        const QImage image = button->grab().toImage();
        return image.pixelColor(corner) == QColor(Qt::black) &&
               image.pixelColor(corner + QPoint(1, 1)) == QColor(Qt::white) &&
               image.pixelColor(corner.x() + 8, corner.y()) == QColor(Qt::black) &&
               image.pixelColor(corner.x(), corner.y() + 4) == QColor(Qt::black);
    };
    QPoint corner(0, 0);
    if (control == "webLink") {
        const QFontMetrics metrics(button->font());
        corner.setX((button->width() - metrics.horizontalAdvance(button->text())) / 2 - 3);
    }
    button->clearFocus();
    QVERIFY(!ringAt(corner));
    button->setFocus(Qt::TabFocusReason);
    QVERIFY(button->hasFocus());
    QVERIFY(ringAt(corner));
}

void LayoutTest::flatButtonsKeepTheirPointers_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("hand");
    QTest::newRow("English flag") << "englishFlag" << false;
    QTest::newRow("Czech flag") << "czechFlag" << false;
    QTest::newRow("Slovak flag") << "slovakFlag" << false;
    QTest::newRow("web link") << "webLink" << false;
    QTest::newRow("loudspeaker") << "loudspeaker" << true;
    QTest::newRow("top-right hot spot") << "exitHotSpot" << true;
}

// Made buttons for the keyboard, the flags, the web link, the loudspeaker
// and the hot spot keep the pointers they had as pictures and labels.
void LayoutTest::flatButtonsKeepTheirPointers()
{
    QFETCH(QString, control);
    QFETCH(bool, hand);
    auto* button = m_f->window->findChild<FlatButton*>(control);
    QVERIFY(button);
    QCOMPARE(hasHandPointer(button), hand);
    QCOMPARE(button->testAttribute(Qt::WA_SetCursor), hand);
}

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
