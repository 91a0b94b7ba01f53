// The built windows against their layout tables: kind, container, place,
// font, text, pointer and visibility at start of each control, stacking and
// tab order; and what the tables must give whatever they hold: the two frames
// lying exactly over each other, nothing shown lying over anything else, and
// every caption fitting its control in each language.

#include "app/ProgressNotices.h"
#include "engine/Confusions.h"
#include "ui/ClickLabel.h"
#include "ui/FlatButton.h"
#include "ui/GraphicalButton.h"
#include "ui/HandPointer.h"
#include "ui/Layout.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QtTest>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "support/WindowSuite.h"

Q_DECLARE_METATYPE(Language)

class LayoutTest : public WindowSuite
{
    Q_OBJECT
private slots:
    void init() { m_f = std::make_unique<WindowFixture>(); }
    void cleanup() { m_f.reset(); }

    void controlsStandWhereTheirRowsPutThem_data();
    void controlsStandWhereTheirRowsPutThem();
    void stackingAndTabFollowTheTable_data();
    void stackingAndTabFollowTheTable();
    void framesLieExactlyOverEachOther();
    void exitButtonHoldsTheFocusWhenTheWindowOpens();
    void windowIsFixedInSize();
    void everyGlyphFitsItsSlotAndClearsTheCorrections();
    void readingButtonsStandBelowEveryLetter();
    void gradeCaptionFitsInTheWindow();
    void gradeScoreFitsItsPlace();
    void neighbouringAnswersKeepApart();
    void focusedButtonDrawsAClearMark();
    void focusMarkKeepsClearOfTheCaption_data();
    void focusMarkKeepsClearOfTheCaption();
    void focusedFlatButtonIsRinged_data();
    void focusedFlatButtonIsRinged();
    void flagOfTheLanguageInUseIsMarked();
    void flatButtonsKeepTheirPointers_data();
    void flatButtonsKeepTheirPointers();
    void shownControlsDoNotOverlap_data();
    void shownControlsDoNotOverlap();
    void optionsWindowIsFixedInSize();
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();

private:
    static QList<QWidget*> shownControls(QWidget* container);
};

namespace
{

// The tables of the windows that the fixture builds, by the window's name.
std::vector<ControlRow> rowsOf(const QString& window)
{
    if (window == QLatin1String("mainWindow"))
        return mainWindowRows(Modes::menuButtons());
    if (window == QLatin1String("optionsWindow"))
        return optionsWindowRows();
    if (window == QLatin1String("learnerWindow"))
        return learnerWindowRows();
    return myLettersWindowRows();
}

// The windows that are built the first time they open.
void openIfMadeOnDemand(MainWindow& main, const QString& window)
{
    if (window == QLatin1String("myLettersWindow"))
        main.openMyLetters();
    if (window == QLatin1String("learnerWindow"))
        main.openLearners();
}

const ControlRow* rowNamed(const std::vector<ControlRow>& rows, const QString& name)
{
    for (const ControlRow& row : rows)
        if (row.name == name.toLatin1())
            return &row;
    return nullptr;
}

// The class that builds a control of a kind.
const char* classOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Frame:
        return "QFrame";
    case ControlKind::Picture:
    case ControlKind::Label:
        return "ClickLabel";
    case ControlKind::PlainLabel:
        return "QLabel";
    case ControlKind::GraphicalButton:
        return "GraphicalButton";
    case ControlKind::FlatButton:
        return "FlatButton";
    case ControlKind::LinkButton:
        return "LinkButton";
    case ControlKind::CheckBox:
        return "QCheckBox";
    case ControlKind::RadioButton:
        return "QRadioButton";
    case ControlKind::LineEdit:
        return "QLineEdit";
    case ControlKind::List:
        return "QListWidget";
    case ControlKind::LetterTile:
        return "LetterTile";
    case ControlKind::Outline:
        return "RectShape";
    case ControlKind::Notice:
        return "SpokenNotice";
    }
    return "";
}

// The window's rows that are built in a container, by the container's name.
std::vector<const ControlRow*> rowsIn(const std::vector<ControlRow>& rows, const QString& container,
                                      const QString& window)
{
    std::vector<const ControlRow*> in;
    for (const ControlRow& row : rows)
        if ((row.parent ? QString::fromLatin1(row.parent) : window) == container)
            in.push_back(&row);
    return in;
}

} // namespace

void LayoutTest::controlsStandWhereTheirRowsPutThem_data()
{
    QTest::addColumn<QString>("window");
    for (const char* window : {"mainWindow", "optionsWindow", "myLettersWindow", "learnerWindow"})
        for (const ControlRow& row : rowsOf(QString::fromLatin1(window)))
            QTest::newRow(row.name.constData()) << QString::fromLatin1(window);
}

// Each control that a row of a window's table describes is built as the row
// says: its kind, container, place, font, text, pointer, and whether it
// shows when the window first opens.
void LayoutTest::controlsStandWhereTheirRowsPutThem()
{
    QFETCH(QString, window);
    openIfMadeOnDemand(*m_f->window, window);
    const std::vector<ControlRow> rows = rowsOf(window);
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    const ControlRow& row = *rowNamed(rows, name);

    auto* host = m_f->window->findChild<QWidget*>(window);
    if (!host)
        host = m_f->window.get();
    QCOMPARE(host->objectName(), window);
    auto* widget = host->findChild<QWidget*>(name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(widget->metaObject()->className(), classOf(row.kind));
    QCOMPARE(widget->parentWidget()->objectName(),
             row.parent ? QString::fromLatin1(row.parent) : window);

    if (row.below) {
        // It keeps its left edge and size, and stands below the label's ink.
        const QRect place = row.place.pixels();
        const auto* label = host->findChild<QLabel*>(QString::fromLatin1(row.below));
        QVERIFY(label);
        QCOMPARE(widget->geometry(),
                 QRect(QPoint(place.x(), topBelowInk(label, place.y())), place.size()));
    } else if (!row.place.isEmpty()) {
        QCOMPARE(widget->geometry(), row.place.pixels());
    }
    if (row.font.family) {
        QCOMPARE(widget->font().family(), QString::fromLatin1(row.font.family));
        QCOMPARE(widget->font().pointSizeF(), row.font.points);
        QCOMPARE(widget->font().bold(), row.font.bold);
        QCOMPARE(widget->font().underline(), row.font.underline);
    }
    // English at load keeps the design texts.
    const QString text =
        row.design ? QString::fromUtf8(row.design) : row.caption.in(Language::English);
    if (!text.isEmpty())
        QCOMPARE(widget->property("text").toString(), text);
    if (window != QLatin1String("myLettersWindow")) {
        // Opening My letters places its tiles and shows its boxes.
        QCOMPARE(widget->isHidden(), row.hidden);
        QCOMPARE(hasHandPointer(widget), row.pointer == Pointer::Hand);
    }
}

// In each container a later row lies over an earlier one, and Tab visits the
// controls of a window in the order of their rows' tab stops.
void LayoutTest::stackingAndTabFollowTheTable_data()
{
    QTest::addColumn<QString>("window");
    for (const char* window : {"mainWindow", "optionsWindow", "myLettersWindow", "learnerWindow"})
        QTest::newRow(window) << QString::fromLatin1(window);
}

void LayoutTest::stackingAndTabFollowTheTable()
{
    QFETCH(QString, window);
    openIfMadeOnDemand(*m_f->window, window);
    const std::vector<ControlRow> rows = rowsOf(window);
    auto* host = m_f->window->findChild<QWidget*>(window);
    if (!host)
        host = m_f->window.get();

    QStringList containers{window};
    for (const ControlRow& row : rows)
        if (row.kind == ControlKind::Frame &&
            !rowsIn(rows, QString::fromLatin1(row.name), window).empty())
            containers << QString::fromLatin1(row.name);
    for (const QString& container : containers) {
        QWidget* parent = container == window ? host : host->findChild<QWidget*>(container);
        QStringList stacked;
        for (QObject* child : parent->children())
            // My letters' Progress page is laid out by a table of its own.
            if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow() &&
                child->objectName() != QLatin1String("progressPage"))
                stacked << child->objectName();
        QStringList expected;
        for (const ControlRow* row : rowsIn(rows, container, window))
            expected << QString::fromLatin1(row->name);
        QCOMPARE(stacked, expected);
    }

    std::vector<const ControlRow*> stops;
    for (const ControlRow& row : rows)
        if (row.tab.place > 0)
            stops.push_back(&row);
    // By the stop's place, then by its place among those that share it.
    std::stable_sort(stops.begin(), stops.end(), [](const ControlRow* a, const ControlRow* b) {
        return std::pair(a->tab.place, a->tab.within) < std::pair(b->tab.place, b->tab.within);
    });
    QStringList expected;
    for (const ControlRow* row : stops)
        expected << QString::fromLatin1(row->name);
    // The chain from the first stop round to it, of what Tab can reach, the
    // Progress page's own controls aside. An option button that is not
    // chosen keeps its place in it, though Tab enters its choice at the
    // chosen one and the arrow keys reach the rest.
    QWidget* first = host->findChild<QWidget*>(expected.first());
    const QWidget* page = host->findChild<QWidget*>(QStringLiteral("progressPage"));
    QStringList chain{first->objectName()};
    for (QWidget* w = first->nextInFocusChain(); w != first; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus || qobject_cast<QRadioButton*>(w)) &&
            w->window() == host && !(page && page->isAncestorOf(w)))
            chain << w->objectName();
    QCOMPARE(chain, expected);
    for (const ControlRow& row : rows)
        if (row.tab.place < 0)
            QCOMPARE(host->findChild<QWidget*>(QString::fromLatin1(row.name))->focusPolicy(),
                     Qt::NoFocus);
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
    QList<QWidget*> shown;
    for (QWidget* w : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden() && !w->isWindow())
            shown << w;
    return shown;
}

void LayoutTest::shownControlsDoNotOverlap_data()
{
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("shownByTheTest"); // hidden at start
    // The menu with the line that names a narrowed set, and the Options
    // window with the problem groups: each with all it can show at once.
    QTest::newRow("menu") << "menuFrame"
                          << "mainWindow" << QStringList{"practisingLine"};
    QTest::newRow("Options window")
        << "optionsWindow"
        << "optionsWindow" << QStringList{"aeiGroupBox",   "ghjGroupBox", "csGroupBox",
                                          "yvwuqGroupBox", "ownListBox",  "listNotice"};
    // The notice of a start that found nothing, which stands in for the line.
    QTest::newRow("menu with the notice") << "menuFrame"
                                          << "mainWindow" << QStringList{"nothingToPractiseNotice"};
    // What "Practise these" chose, under the line that names the set.
    QTest::newRow("menu after Practise these")
        << "menuFrame"
        << "mainWindow" << QStringList{"practisingLine", "practiseTheseDone"};
    // A learner chosen, with what is due, and a notice of the learners' file.
    QTest::newRow("menu with a learner and a file's notice")
        << "menuFrame"
        << "mainWindow" << QStringList{"dueTodayLine", "progressNotice"};
    QTest::newRow("Learner window") << "learnerWindow"
                                    << "learnerWindow" << QStringList{};
}

// Every control that a container shows can be seen and clicked whole: none
// lies over another, and none reaches beyond the container's edge. The check
// boxes Letters and Numbers touch by one pixel, as designed. The pictures and
// the outline lie under everything, and a notice that only a screen reader
// hears is never seen.
void LayoutTest::shownControlsDoNotOverlap()
{
    QFETCH(QString, container);
    QFETCH(QString, window);
    QFETCH(QStringList, shownByTheTest);
    const WindowControls& c = m_f->c();
    c.problemLettersBox->setChecked(true); // shows the groups, and the line on the menu
    c.ownListBox->show();                  // once a list is loaded
    c.listNotice->show();                  // once one has been loaded or refused
    if (QByteArray(QTest::currentDataTag()) == "menu with the notice") {
        c.practiseSelectedBox->setChecked(true); // nothing left to practise
        modeButton(c, "listeningButton")->click();
        QVERIFY(!c.nothingToPractiseNotice->isHidden());
    }
    if (QByteArray(QTest::currentDataTag()) == "menu after Practise these")
        const_cast<MenuScreen&>(m_f->window->menuScreen())
            .showPractiseTheseDone(QStringLiteral("bdpvklsmn"), Language::Slovak);
    if (QByteArray(QTest::currentDataTag()) == "menu with a learner and a file's notice") {
        m_f->window->chooseLearner(m_f->store->createLearner(QStringLiteral("Anna")).id);
        QVERIFY(!c.dueTodayLine->isHidden());
        c.progressNotice->show();
    }
    openIfMadeOnDemand(*m_f->window, window);

    auto* host = m_f->window->findChild<QWidget*>(container);
    QVERIFY(host);
    const std::vector<ControlRow> rows = rowsOf(window);
    QStringList expected;
    for (const ControlRow* row : rowsIn(rows, container, window)) {
        const bool backdrop = row->kind == ControlKind::Picture ||
                              row->kind == ControlKind::Outline || row->kind == ControlKind::Notice;
        if (!backdrop && (!row->hidden || shownByTheTest.contains(QString::fromLatin1(row->name))))
            expected << QString::fromLatin1(row->name);
    }
    QList<QWidget*> shown;
    QStringList shownNames;
    for (QWidget* w : shownControls(host)) {
        const ControlRow* row = rowNamed(rows, w->objectName());
        if (row && (row->kind == ControlKind::Picture || row->kind == ControlKind::Outline ||
                    row->kind == ControlKind::Notice))
            continue;
        shown << w;
        shownNames << w->objectName();
    }
    expected.sort();
    shownNames.sort();
    QCOMPARE(shownNames, expected);
    for (QWidget* w : shown) {
        QVERIFY2(host->rect().contains(w->geometry()),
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

// The Options window grows with its rows: it leaves as much room right of
// and below its controls as left of and above them.
void LayoutTest::optionsWindowIsFixedInSize()
{
    QDialog* options = m_f->c().optionsWindow;
    QRect controls;
    for (QWidget* w : shownControls(options))
        controls |= w->geometry();
    for (const ControlRow& row : optionsWindowRows())
        if (!row.parent && row.kind != ControlKind::Notice) // a notice is never seen
            controls |= row.place.pixels();
    QCOMPARE(options->width() - controls.right() - 1, controls.left());
    QCOMPARE(options->height() - controls.bottom() - 1, controls.top());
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

// Each caption of the main window, the Options window and the My letters
// window is drawn whole: a text on one line fits the room that its control
// leaves for it, across and down, and a text that wraps fits its place in
// the lines it takes.
void LayoutTest::captionsFitTheirControls()
{
    QFETCH(Language, language);
    QFETCH(bool, byFlag);
    m_f = std::make_unique<WindowFixture>(language);
    const WindowControls& c = m_f->c();
    if (byFlag)
        QTest::mouseClick(c.englishFlag, Qt::LeftButton);
    m_f->window->openMyLetters(); // built, and its texts set, as it opens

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
    int captioned = 0;
    m_f->window->openLearners();
    for (const char* window : {"mainWindow", "optionsWindow", "myLettersWindow", "learnerWindow"}) {
        for (const ControlRow& row : rowsOf(QString::fromLatin1(window))) {
            if (!row.design && row.caption.isEmpty())
                continue;
            auto* w = m_f->window->findChild<QWidget*>(QString::fromLatin1(row.name));
            QVERIFY2(w, row.name.constData());
            const QString text = w->property("text").toString();
            QVERIFY2(!text.isEmpty(), row.name.constData());
            ++captioned;
            const QString fits = QStringLiteral("%1: \"%2\" needs %3 × %4 px, has %5 × %6");
            if (row.wrap) {
                const QFontMetrics metrics(w->font());
                const QRect place(QPoint(0, 0), w->size());
                const QRect needed =
                    metrics.boundingRect(place, Qt::AlignHCenter | Qt::TextWordWrap, text);
                QVERIFY2(needed.height() <= place.height() && needed.width() <= place.width(),
                         qPrintable(fits.arg(w->objectName(), text)
                                        .arg(needed.width())
                                        .arg(needed.height())
                                        .arg(place.width())
                                        .arg(place.height())));
                continue;
            }
            // In fractions of a pixel: a button's caption, centred, loses
            // its edges when it is a fraction too wide. A label on one line
            // cuts only what it has no room for: its text's ink.
            const QFontMetricsF metrics(w->font());
            qreal width = metrics.horizontalAdvance(text);
            if (auto* label = qobject_cast<QLabel*>(w)) {
                const qreal left =
                    label->alignment() & Qt::AlignHCenter ? (label->width() - width) / 2 : 0;
                QVERIFY2(left >= 0, qPrintable(w->objectName()));
                width = left + metrics.tightBoundingRect(text).right();
            }
            QVERIFY2(width <= room(w) && metrics.height() <= w->height(),
                     qPrintable(fits.arg(w->objectName(), text)
                                    .arg(width)
                                    .arg(metrics.height())
                                    .arg(room(w))
                                    .arg(w->height())));
        }
    }
    QVERIFY(captioned > 0);

    // What is due today, at its widest, on its one line.
    c.dueTodayLine->setText(texts::dueToday.in(language).arg(36));
    const QFontMetricsF dueMetrics(c.dueTodayLine->font());
    QVERIFY2(dueMetrics.horizontalAdvance(c.dueTodayLine->text()) <= c.dueTodayLine->width(),
             qPrintable(c.dueTodayLine->text()));

    // The notices wrap, and each is read whole within its place; the file's
    // with a long path in it.
    c.practiseSelectedBox->setChecked(true);
    modeButton(c, "listeningButton")->click();
    c.progressNotice->setText(progressNotice(
        {progress::Fault::NewerFile, progress::FaultReason::None,
         QStringLiteral("/home/an-ordinary-user-name/.local/share/korvanta/progress.sqlite")},
        language));
    for (QLabel* notice : {c.nothingToPractiseNotice, c.noSoundNotice, c.progressNotice}) {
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

    // What "Practise these" chose, as many letters as it ever takes, on its line.
    FlatButton* chose = c.practiseTheseDone;
    const_cast<MenuScreen&>(m_f->window->menuScreen())
        .showPractiseTheseDone(QString::fromLatin1("bdpvklsmnq", int(engine::kMostToPractise)),
                               language);
    const QFontMetricsF metrics(chose->font());
    QVERIFY2(metrics.horizontalAdvance(chose->text()) + 6 <= chose->width() &&
                 metrics.height() <= chose->height(),
             qPrintable(chose->text()));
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

// Correct and Wrong stand side by side below the lowest ink of any letter or
// digit the large letter shows, and inside the frame.
void LayoutTest::readingButtonsStandBelowEveryLetter()
{
    const WindowControls& c = m_f->c();
    for (GraphicalButton* verdict : {c.correctButton, c.wrongButton}) {
        QCOMPARE(verdict->y(), c.correctButton->y());
        QVERIFY(c.practiceFrame->rect().contains(verdict->geometry()));
        for (const QChar ch : QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"))
            QVERIFY2(inkOf(c.largeLetter, ch).bottom() < verdict->y(), qPrintable(QString(ch)));
    }
    QVERIFY(c.correctButton->geometry().right() < c.wrongButton->x());
}

// Between the grey panel, which lies above it, and the window's right edge,
// in each language, and as the level of groups.
void LayoutTest::gradeCaptionFitsInTheWindow()
{
    const QLabel* caption = m_f->c().gradeCaption;
    QVERIFY(caption->x() >= m_f->c().panelPicture->geometry().right() + 1);
    const QFontMetrics metrics(caption->font());
    QStringList texts;
    for (Language language : {Language::English, Language::Czech, Language::Slovak})
        texts << texts::gradeCaption.in(language) << texts::levelCaptionWords.in(language);
    for (const QString& text : texts)
        QVERIFY2(caption->x() + metrics.horizontalAdvance(text) <= m_f->window->width(),
                 qPrintable(text));
}

// What stands beneath the grade or the level is read whole in its place, in
// each language, with the widest numbers it shows, and keeps clear of the
// logo below it.
void LayoutTest::gradeScoreFitsItsPlace()
{
    const QLabel* score = m_f->c().gradeScore;
    QVERIFY(score->wordWrap());
    QVERIFY(score->geometry().bottom() < m_f->c().logoPicture->y());
    QVERIFY(score->y() >= m_f->c().gradeLabel->geometry().bottom() + 1);
    const QFontMetrics metrics(score->font());
    const QRect place(QPoint(0, 0), score->size());
    for (Language language : {Language::English, Language::Czech, Language::Slovak}) {
        const QString level = texts::levelOutOf.in(language).arg(10) + QStringLiteral("\n\n") +
                              texts::perfectGroupsShown.in(language).arg(5).arg(5);
        for (const QString& text : {texts::seriesScoreShown.in(language).arg(11).arg(11), level}) {
            const QRect needed =
                metrics.boundingRect(place, Qt::AlignHCenter | Qt::TextWordWrap, text);
            QVERIFY2(needed.height() <= place.height() && needed.width() <= place.width(),
                     qPrintable(text));
            // The count stands whole on its line: nothing of it wraps.
            QVERIFY2(needed.height() ==
                         metrics.boundingRect(place, Qt::AlignHCenter, text).height(),
                     qPrintable(text));
        }
    }
}

// Two answers side by side never touch, whichever two letters or digits
// they are: the widest pair, W beside W, keeps its gap.
void LayoutTest::neighbouringAnswersKeepApart()
{
    constexpr int kLeastGap = 2;
    const QString characters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    for (int k = 0; k + 1 < kAnswerSlots; ++k) {
        const QLabel* left = m_f->c().answerSlots[k];
        const QLabel* right = m_f->c().answerSlots[k + 1];
        int rightmost = std::numeric_limits<int>::min();
        int leftmost = std::numeric_limits<int>::max();
        for (const QChar ch : characters) {
            rightmost = std::max(rightmost, inkOf(left, ch).right());
            leftmost = std::min(leftmost, inkOf(right, ch).left());
        }
        QVERIFY2(leftmost - rightmost - 1 >= kLeastGap,
                 qPrintable(QStringLiteral("slots %1 and %2: %3 px apart")
                                .arg(k)
                                .arg(k + 1)
                                .arg(leftmost - rightmost - 1)));
    }
}

// The keyboard's place shows on every graphical button: a ring of dots in
// the caption's colour along its edge, and none without the focus.
void LayoutTest::focusedButtonDrawsAClearMark()
{
    m_f->window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_f->window.get()));
    std::vector<GraphicalButton*> buttons = m_f->c().modeButtons;
    buttons.push_back(m_f->c().exitButton);
    for (GraphicalButton* button : buttons) {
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
    for (const ControlRow& row : mainWindowRows(Modes::menuButtons()))
        if ((row.kind == ControlKind::FlatButton || row.kind == ControlKind::LinkButton) &&
            row.tab.place > 0)
            QTest::newRow(row.name.constData()) << QString::fromLatin1(row.name);
}

// A flag, the web link and the loudspeaker are drawn as their picture or
// text alone; holding the focus, they are ringed dark outside and light
// within, around the picture or the text, and not ringed without it.
void LayoutTest::focusedFlatButtonIsRinged()
{
    QFETCH(QString, control);
    m_f->window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_f->window.get()));
    auto* button = m_f->window->findChild<FlatButton*>(control);
    QVERIFY(button);
    if (m_f->c().practiceFrame->isAncestorOf(button)) // the loudspeaker
        QTest::mouseClick(modeButton(m_f->c(), "listeningButton"), Qt::LeftButton);
    if (button->isHidden()) { // the line that "Practise these" shows once it has chosen
        button->setText(texts::practiseTheseDone.in(Language::English).arg(QStringLiteral("B D")));
        button->show();
    }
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
    if (button->picture().isNull()) { // a line of text
        const QFontMetrics metrics(button->font());
        corner.setX((button->width() - metrics.horizontalAdvance(button->text())) / 2 - 3);
    }
    button->clearFocus();
    QVERIFY(!ringAt(corner));
    button->setFocus(Qt::TabFocusReason);
    QVERIFY(button->hasFocus());
    QVERIFY(ringAt(corner));
}

// Under the flag of the language in use, a bar dark outside and light
// within, whatever the focus; under the other flags nothing. A flag click
// moves it.
void LayoutTest::flagOfTheLanguageInUseIsMarked()
{
    m_f = std::make_unique<WindowFixture>(Language::Czech);
    m_f->window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_f->window.get()));
    const WindowControls& c = m_f->c();
    auto marked = [](FlatButton* flag) {
        const QImage image = flag->grab().toImage();
        const int below = flag->picture().deviceIndependentSize().toSize().height();
        int dark = 0;
        for (int y = below; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += image.pixelColor(x, y) == QColor(Qt::black) ? 1 : 0;
        return dark >= image.width();
    };
    QCOMPARE(QList<bool>({marked(c.czechFlag), marked(c.englishFlag), marked(c.slovakFlag)}),
             QList<bool>({true, false, false}));
    QTest::mouseClick(c.slovakFlag, Qt::LeftButton);
    QCOMPARE(QList<bool>({marked(c.czechFlag), marked(c.englishFlag), marked(c.slovakFlag)}),
             QList<bool>({false, false, true}));
    QVERIFY(c.slovakFlag->isChecked());
    QVERIFY(!c.czechFlag->isChecked());
    // A click on the flag in use keeps it marked.
    QTest::mouseClick(c.slovakFlag, Qt::LeftButton);
    QVERIFY(marked(c.slovakFlag));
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

// The flags and the web link keep the ordinary pointer; the loudspeaker and
// the hot spot show the hand.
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
