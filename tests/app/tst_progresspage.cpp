// The Progress page: its summary sentence in three languages, the chart's
// days with the empty ones left empty, the table of each letter in every
// order it sorts by with its slow times marked, a click or Enter playing a
// letter, the page with nobody chosen, the keyboard's way through it, the
// chart's texts at the window's zoom, and the report written, read back
// strictly, and refused by a read-only folder.

#include "../progress/ProgressFixture.h"
#include "app/LetterFiguresModel.h"
#include "app/ProgressPage.h"
#include "app/ProgressReport.h"
#include "app/ProgressWords.h"
#include "support/StrictCsv.h"
#include "ui/Texts.h"
#include "ui/Twips.h"
#include "ui/Zoom.h"

#include <QAbstractAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineSeries>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using engine::Language;
using progress::ItemFigures;
using progresswords::Totals;

// Registering these types lets them be used as QTest data columns and fetched with QFETCH.
Q_DECLARE_METATYPE(engine::Language)
Q_DECLARE_METATYPE(Totals)

namespace
{

// The day the page ends on in these cases: a Friday.
const engine::DayNumber kToday = QDate(2024, 3, 15).toJulianDay();

// Milliseconds since the epoch at the given hour, local time, on a Julian day number. For example,
// at(kToday, 9) is 09:00 on kToday in the zone main sets.
qint64 at(engine::DayNumber day, int hour)
{
    return QDate::fromJulianDay(day).startOfDay().addSecs(qint64{3600} * hour).toMSecsSinceEpoch();
}

// A listening answer at 09:00 plus n seconds, so answers on one day keep their order. A wrong
// answer records "P" as what was given, which the report later shows as heard-as. A nullopt time
// records an answer without a response time.
progress::Answer answerOn(engine::DayNumber day, int n, const QString& asked, bool right,
                          std::optional<int> ms = 900)
{
    return {at(day, 9) + qint64{1000} * n,
            QStringLiteral("listening"),
            asked,
            right ? asked : QStringLiteral("P"),
            right,
            progress::AnswerVoice::Male,
            ms};
}

void record(progress::ProgressStore& store, progress::LearnerId learner,
            const progress::Answer& answer)
{
    // Every answer recorded this way carries the value 2 for its item, and the report reads 2 back
    // in its Box column.
    store.recordAnswer(learner, answer, {{{answer.asked, 2}}, progress::Counted::Heard});
}

// Šárka's days: three answers in the last week (two days), two right on a
// day ten days before.
progress::LearnerId writeSarka(progress::ProgressStore& store, const QString& name)
{
    // Totals written below, for the 30 days ending kToday: 5 answers, 4 right (80 %), on 3 days.
    // The last 7 days hold 3 answers with 2 right (67 %), on two days. The 7 days before those
    // hold 2 answers, both right (100 %).
    const progress::LearnerId learner = store.createLearner(name).id;
    record(store, learner, answerOn(kToday - 10, 1, QStringLiteral("B"), true));
    record(store, learner, answerOn(kToday - 10, 2, QStringLiteral("D"), true));
    record(store, learner, answerOn(kToday - 5, 1, QStringLiteral("B"), true, 1400));
    record(store, learner, answerOn(kToday - 2, 1, QStringLiteral("B"), false, 1600));
    record(store, learner, answerOn(kToday - 2, 2, QStringLiteral("V"), true, std::nullopt));
    // Waits for the store's pending writes, so the page and the file see all five answers.
    store.waitForWrites();
    return learner;
}

// Items for the table, with equal percents, equal times and items without
// a time or a confusion; the learner's own median is 1000 ms.
std::vector<ItemFigures> tableItems()
{
    // The sort rows bear out each entry's order: letter, box, answers, right answers, time in ms
    // (nullopt for none), last seen and heard-as. A holds 9 of 10 (90 %); B, D and P are 50 %; E
    // is 1 of 3 (33 %); 7 is 2 of 2 (100 %).
    return {
        {"A", 5, 10, 9, 900, 5000, ""},    {"B", 1, 10, 5, 1500, 3000, "D"},
        {"D", 2, 4, 2, 1200, 4000, "B"},   {"E", 1, 3, 1, std::nullopt, 1000, "I"},
        {"P", 1, 20, 10, 1500, 2000, "B"}, {"7", 3, 2, 2, 700, 6000, ""},
    };
}

// Joins the letter column row by row, so one string shows the order of a model or of a sorting
// proxy over it.
QString lettersInOrder(const QAbstractItemModel& model)
{
    QString letters;
    for (int row = 0; row < model.rowCount(); ++row)
        letters += model.index(row, LetterFiguresModel::LetterColumn).data().toString();
    return letters;
}

// Stops the whole run with qFatal when the child is missing. QVERIFY only works in functions
// returning void, and this one returns a pointer.
template <class T> T* child(QWidget* page, const char* name)
{
    T* found = page->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s on the page", name);
    return found;
}

QStringList filesIn(const QString& folder)
{
    // Hidden files count too, so a hidden leftover of a failed write would still be found.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// Each test gets its own temporary folder from init. m_path is the progress database inside it,
// which a test may or may not create.
class TestProgressPage : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void summarySentence_data();
    void summarySentence();
    void dayAndMonth_data();
    void dayAndMonth();
    void letterTableOrder_data();
    void letterTableOrder();
    void slowTimesAreMarked();
    void pageWithNobodyChosen_data();
    void pageWithNobodyChosen();
    void chartKeepsEmptyDaysEmpty();
    void rowClickAndEnterPlayTheLetter();
    void keyboardReachesEveryControl();
    void chartTextsFollowTheZoom_data();
    void chartTextsFollowTheZoom();
    void reportReadBack_data();
    void reportReadBack();
    void failedReportIsToldAndLeavesNoFile();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void TestProgressPage::init()
{
    // Replacing the pointer destroys the previous test's folder along with its files.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("progress.sqlite"));
}

void TestProgressPage::summarySentence_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<Totals>("shown");
    QTest::addColumn<Totals>("before");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("sentence");

    // Totals are answers, right answers and days practised. 358 of 412 rounds to 87 %, and 142 of
    // 200 gives 71 %, so the sentence says "up from".
    const Totals month{412, 358, 9};
    const Totals earlier{200, 142, 5};
    QTest::newRow("up, English")
        << 30 << month << earlier << Language::English
        << "Last 30 days: 412 answers on 9 days, 87 % right, up from 71 % in the 30 days before.";
    QTest::newRow("up, Czech") << 30 << month << earlier << Language::Czech
                               << "Posledních 30 dní: 412 odpovědí, procvičovalo se 9 dní, 87 % "
                                  "správně, zlepšení oproti 71 % v předchozích 30 dnech.";
    QTest::newRow("up, Slovak") << 30 << month << earlier << Language::Slovak
                                << "Posledných 30 dní: 412 odpovedí, precvičovalo sa 9 dní, 87 % "
                                   "správne, zlepšenie oproti 71 % v predchádzajúcich 30 dňoch.";
    // Singular forms for one answer on one day. 0 % against 4 of 4 (100 %) before gives "down".
    QTest::newRow("down, one of each, English")
        << 7 << Totals{1, 0, 1} << Totals{4, 4, 2} << Language::English
        << "Last 7 days: 1 answer on 1 day, 0 % right, down from 100 % in the 7 days before.";
    QTest::newRow("down, Czech") << 7 << Totals{1, 0, 1} << Totals{4, 4, 2} << Language::Czech
                                 << "Posledních 7 dní: 1 odpověď, procvičovalo se 1 den, 0 % "
                                    "správně, zhoršení oproti 100 % v předchozích 7 dnech.";
    // Equal rounded percents read as "the same": 3 of 3 against 3 of 3 here, and 2 of 4 against 1
    // of 2 in the next row. Both rows also test the plural used for two to four.
    QTest::newRow("the same, two to four, Czech")
        << 7 << Totals{3, 3, 2} << Totals{3, 3, 1} << Language::Czech
        << "Posledních 7 dní: 3 odpovědi, procvičovalo se 2 dny, 100 % správně, stejně jako v "
           "předchozích 7 dnech.";
    QTest::newRow("the same, two to four, Slovak")
        << 90 << Totals{4, 2, 3} << Totals{2, 1, 1} << Language::Slovak
        << "Posledných 90 dní: 4 odpovede, precvičovalo sa 3 dni, 50 % správne, rovnako ako v "
           "predchádzajúcich 90 dňoch.";
    // Empty earlier totals leave the comparison out entirely.
    QTest::newRow("nothing before, Slovak")
        << 90 << Totals{1, 1, 1} << Totals{} << Language::Slovak
        << "Posledných 90 dní: 1 odpoveď, precvičovalo sa 1 deň, 100 % správne.";
    // Twenty-two takes the same Czech plural as five, not the one for three.
    QTest::newRow("twenty-two, Czech") << 30 << Totals{22, 11, 5} << Totals{} << Language::Czech
                                       << "Posledních 30 dní: 22 odpovědí, procvičovalo se 5 dní, "
                                          "50 % správně.";
    // Zero days means all days. Then no comparison is made even when earlier totals exist. 1,000
    // of 1,234 rounds to 81 %, and English groups the thousands with a comma.
    QTest::newRow("all days, English")
        << 0 << Totals{1234, 1000, 45} << Totals{5, 5, 1} << Language::English
        << "All days: 1,234 answers on 45 days, 81 % right.";
    // Czech groups the thousands with a non-breaking space.
    QTest::newRow("all days, Czech")
        << 0 << Totals{1234, 1000, 45} << Totals{} << Language::Czech
        << QStringLiteral(
               "Všechny dny: 1\u00a0234 odpovědí, procvičovalo se 45 dní, 81 % správně.");
    // With no answers the sentence stops after the period, whatever the earlier totals hold.
    QTest::newRow("no answers, English")
        << 30 << Totals{} << earlier << Language::English << "Last 30 days: no answers.";
    QTest::newRow("no answers, Czech")
        << 7 << Totals{} << Totals{} << Language::Czech << "Posledních 7 dní: žádné odpovědi.";
    QTest::newRow("no answers, Slovak")
        << 0 << Totals{} << Totals{} << Language::Slovak << "Všetky dni: žiadne odpovede.";
}

void TestProgressPage::summarySentence()
{
    QFETCH(int, days);
    QFETCH(Totals, shown);
    QFETCH(Totals, before);
    QFETCH(Language, language);
    QFETCH(QString, sentence);
    QCOMPARE(progresswords::summarySentence(days, shown, before, language), sentence);
}

void TestProgressPage::dayAndMonth_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("shown");
    // The same date in each language's short day-and-month form.
    QTest::newRow("Czech") << Language::Czech << "05.03.";
    QTest::newRow("English") << Language::English << "05/03";
    QTest::newRow("Slovak") << Language::Slovak << "5. 3.";
}

void TestProgressPage::dayAndMonth()
{
    QFETCH(Language, language);
    QFETCH(QString, shown);
    QCOMPARE(progresswords::dayAndMonth(QDate(2024, 3, 5), language), shown);
}

void TestProgressPage::letterTableOrder_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QString>("letters");

    using M = LetterFiguresModel;
    // Percent right, the slower first among equals, then A to Z among
    // equals still: B and P are both 50 % at 1.5 s.
    QTest::newRow("weakest first") << int(M::RightColumn) << Qt::AscendingOrder << "EBPDA7";
    // Descending reverses the percent and time order: D (1.2 s) now comes before B and P (1.5 s).
    // The letter tie-break stays A to Z, so B still comes before P.
    QTest::newRow("strongest first") << int(M::RightColumn) << Qt::DescendingOrder << "7ADBPE";
    // Digits sort after letters, so 7 comes last.
    QTest::newRow("letter") << int(M::LetterColumn) << Qt::AscendingOrder << "ABDEP7";
    QTest::newRow("letter, down") << int(M::LetterColumn) << Qt::DescendingOrder << "7PEDBA";
    QTest::newRow("box") << int(M::BoxColumn) << Qt::AscendingOrder << "BEPD7A";
    QTest::newRow("answers") << int(M::AnswersColumn) << Qt::AscendingOrder << "7EDABP";
    // Items without a time come first in ascending order and last in descending order.
    QTest::newRow("time, none first") << int(M::TimeColumn) << Qt::AscendingOrder << "E7ADBP";
    QTest::newRow("time, slowest first") << int(M::TimeColumn) << Qt::DescendingOrder << "BPDA7E";
    QTest::newRow("last seen") << int(M::LastSeenColumn) << Qt::AscendingOrder << "EPBDA7";
    // Items with no heard-as letter go to the end. D and P both read B and keep A to Z order
    // between them.
    QTest::newRow("heard as, nothing last")
        << int(M::HeardAsColumn) << Qt::AscendingOrder << "DPBEA7";
}

void TestProgressPage::letterTableOrder()
{
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QString, letters);
    LetterFiguresModel model;
    model.setFigures(tableItems(), 1000, Language::English);
    // WeakestFirst is a proxy over the model. The unchanged source order checked next shows the
    // sorting happens in the proxy alone.
    WeakestFirst sorted(&model);
    QCOMPARE(lettersInOrder(model), QStringLiteral("ABDEP7"));
    sorted.sort(column, order);
    QCOMPARE(lettersInOrder(sorted), letters);
}

void TestProgressPage::slowTimesAreMarked()
{
    LetterFiguresModel model;
    // The learner's median is 1000 ms. B's 1500 ms is above it and is marked slow; A's 900 ms is
    // not.
    model.setFigures(tableItems(), 1000, Language::English);
    const auto cell = [&model](int row, int role) {
        // Rows follow the order of tableItems: row 0 is A, row 1 is B, row 3 is E.
        return model.index(row, LetterFiguresModel::TimeColumn).data(role);
    };
    // B, slower than the learner's median: bold and said.
    QCOMPARE(cell(1, Qt::DisplayRole).toString(), QStringLiteral("1.50 s (slow)"));
    QCOMPARE(cell(1, Qt::AccessibleTextRole).toString(),
             QStringLiteral("1.50 seconds, slower than your median of 1.00 seconds"));
    QVERIFY(cell(1, Qt::FontRole).value<QFont>().bold());
    // A, quicker: plain.
    QCOMPARE(cell(0, Qt::DisplayRole).toString(), QStringLiteral("0.90 s"));
    QCOMPARE(cell(0, Qt::AccessibleTextRole).toString(), QStringLiteral("0.90 seconds"));
    QVERIFY(!cell(0, Qt::FontRole).isValid());
    // E, without a time.
    QCOMPARE(cell(3, Qt::AccessibleTextRole).toString(), QStringLiteral("no time"));

    // Czech uses a decimal comma and its own wording for the mark.
    model.setFigures(tableItems(), 1000, Language::Czech);
    QCOMPARE(cell(1, Qt::DisplayRole).toString(), QStringLiteral("1,50 s (pomalé)"));
    QCOMPARE(cell(1, Qt::AccessibleTextRole).toString(),
             QStringLiteral("1,50 sekundy, pomaleji než váš medián 1,00 sekundy"));
    // Without a median of the learner's own nothing is marked.
    model.setFigures(tableItems(), std::nullopt, Language::English);
    QCOMPARE(cell(1, Qt::DisplayRole).toString(), QStringLiteral("1.50 s"));
}

void TestProgressPage::pageWithNobodyChosen_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("learners");
    QTest::addColumn<QString>("note");
    QTest::newRow("English, learners")
        << Language::English << true << texts::nobodyChosenProgress.in(Language::English);
    QTest::newRow("Czech, learners")
        << Language::Czech << true << texts::nobodyChosenProgress.in(Language::Czech);
    QTest::newRow("Slovak, no learner yet")
        << Language::Slovak << false << texts::nobodyChosenProgress.in(Language::Slovak);
}

void TestProgressPage::pageWithNobodyChosen()
{
    QFETCH(Language, language);
    QFETCH(bool, learners);
    QFETCH(QString, note);
    progress::ProgressStore store(m_path);
    if (learners)
        writeSarka(store, QStringLiteral("Šárka"));

    ProgressPage page;
    // A nullopt learner means nobody is chosen.
    page.showLearner(store, std::nullopt, language);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto* shownNote = child<QLabel>(&page, "nobodyNote");
    QVERIFY(shownNote->isVisible());
    QCOMPARE(shownNote->text(), note);
    QVERIFY(note.contains(QStringLiteral("…")));
    for (const char* hidden : {"daysChart", "letterTable", "daysShownChoice", "summaryLine"})
        QVERIFY2(!child<QWidget>(&page, hidden)->isVisible(), hidden);
    // The report of all learners, the only one there can be.
    auto* all = child<QCheckBox>(&page, "allLearnersBox");
    // Export and the all-learners box show only when some learner exists. The box is ticked and
    // disabled because a report of all learners is the only one possible.
    QCOMPARE(child<QWidget>(&page, "exportButton")->isVisible(), learners);
    QCOMPARE(all->isVisible(), learners);
    QVERIFY(all->isChecked());
    QVERIFY(!all->isEnabled());
    QVERIFY(page.summary().isEmpty());
    // Nothing was created for nobody.
    QCOMPARE(QFileInfo::exists(m_path), learners);
}

// Šárka practised on two of the last seven days: the chart shows bars on
// those days only, and the share right as a line broken at each empty day.
void TestProgressPage::chartKeepsEmptyDaysEmpty()
{
    progress::ProgressStore store(m_path);
    const progress::LearnerId sarka = writeSarka(store, QStringLiteral("Šárka"));
    ProgressPage page;
    // Fixing today makes the day windows independent of the clock.
    page.setToday(kToday);
    page.showLearner(store, sarka, Language::English);
    QCOMPARE(page.summary(), QStringLiteral("Last 30 days: 5 answers on 3 days, 80 % right."));

    auto* choice = child<QComboBox>(&page, "daysShownChoice");
    QCOMPARE(choice->currentText(), QStringLiteral("Last 30 days"));
    // Index 0 is the 7-day choice. 3 of 3 answers... rather, 2 of 3 answers right rounds to 67 %,
    // against 2 of 2 in the 7 days before, hence "down from 100 %".
    choice->setCurrentIndex(0);
    QCOMPARE(page.summary(), QStringLiteral("Last 7 days: 3 answers on 2 days, 67 % right, down "
                                            "from 100 % in the 7 days before."));
    auto* view = child<QChartView>(&page, "daysChart");
    QCOMPARE(view->accessibleName(), page.summary());

    QList<QLineSeries*> lines;
    QBarSeries* bars = nullptr;
    // Line series are collected in chart order; the single other series is the bars.
    for (QAbstractSeries* series : view->chart()->series()) {
        if (auto* line = qobject_cast<QLineSeries*>(series))
            lines << line;
        else
            bars = qobject_cast<QBarSeries*>(series);
    }
    QVERIFY(bars);
    QCOMPARE(bars->barSets().size(), 1);
    QList<qreal> perDay;
    for (int i = 0; i < bars->barSets().front()->count(); ++i)
        perDay << bars->barSets().front()->at(i);
    // From six days ago to today: answers five days ago and two days ago.
    QCOMPARE(perDay, (QList<qreal>{0, 1, 0, 0, 2, 0, 0}));
    QCOMPARE(lines.size(), 2);
    // X values are day indexes from six days ago. Index 1 (five days ago) has 1 of 1 right, which
    // is 100. Index 4 (two days ago) has 1 of 2 right, which is 50. The days between them split
    // the line into two series.
    QCOMPARE(lines[0]->points(), (QList<QPointF>{{1, 100}}));
    QCOMPARE(lines[1]->points(), (QList<QPointF>{{4, 50}}));

    choice->setCurrentIndex(3);
    QCOMPARE(page.summary(), QStringLiteral("All days: 5 answers on 3 days, 80 % right."));
    // The bars, and a line of one point for each of the three days apart.
    QCOMPARE(view->chart()->series().size(), 4);
}

void TestProgressPage::rowClickAndEnterPlayTheLetter()
{
    progress::ProgressStore store(m_path);
    const progress::LearnerId sarka = writeSarka(store, QStringLiteral("Šárka"));
    ProgressPage page;
    page.setToday(kToday);
    page.showLearner(store, sarka, Language::English);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Records every letterAsked signal with its letter.
    QSignalSpy asked(&page, &ProgressPage::letterAsked);
    auto* table = child<QTableView>(&page, "letterTable");
    // Weakest first: B (2 of 3), then D and V (all right; D is slower).
    QCOMPARE(lettersInOrder(*table->model()), QStringLiteral("BDV"));

    // The centre of row 1's first cell, which holds D in this order.
    const QRect second = table->visualRect(table->model()->index(1, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.takeFirst().front().toString(), QStringLiteral("D"));

    table->setFocus();
    // Row 2 is V, and column 3 is not the letter column: Enter plays the row's letter from any
    // cell.
    table->setCurrentIndex(table->model()->index(2, 3));
    QTest::keyClick(table, Qt::Key_Return);
    // Return and the keypad's Enter each play once.
    QTest::keyClick(table, Qt::Key_Enter);
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked[0].front().toString(), QStringLiteral("V"));
    QCOMPARE(asked[1].front().toString(), QStringLiteral("V"));
    // A held Enter plays it once.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(table, &repeat);
    QCOMPARE(asked.size(), 2);
}

// Tab goes through the page's controls in the order they are read, each with
// a name a screen reader says and a focus mark.
void TestProgressPage::keyboardReachesEveryControl()
{
    progress::ProgressStore store(m_path);
    const progress::LearnerId sarka = writeSarka(store, QStringLiteral("Šárka"));
    // The page sits in a QDialog, whose Esc handling closes it. The checks below rely on that.
    QDialog window;
    auto* page = new ProgressPage(&window);
    page->setToday(kToday);
    page->showLearner(store, sarka, Language::Slovak);
    window.resize(page->size());
    window.show();
    window.activateWindow();
    // Focus only moves within an active window, so the Tab walk waits for activation.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    const QStringList expected{"daysShownChoice", "daysChart", "letterTable", "allLearnersBox",
                               "exportButton"};
    // As if Tab had brought the focus to the page: the style marks the focus
    // of a control reached by the keyboard.
    child<QWidget>(page, "daysShownChoice")->setFocus(Qt::TabFocusReason);
    // Qt sets this attribute itself on a real Tab press. Setting it here lets the style draw the
    // focus mark for focus given in code.
    window.setAttribute(Qt::WA_KeyboardFocusChange);
    QStringList reached;
    // Each step records the focused control, checks it has a spoken name and a drawn focus mark,
    // then presses Tab to reach the next.
    for (int i = 0; i < expected.size(); ++i) {
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        reached << focused->objectName();
        QVERIFY2(!focused->accessibleName().isEmpty(), qPrintable(focused->objectName()));
        // The mark is drawn: a picture with focus differs from one without.
        const QImage marked = focused->grab().toImage();
        focused->clearFocus();
        const QImage plain = focused->grab().toImage();
        // Focus is given back before the Tab, so the Tab starts from this control.
        focused->setFocus(Qt::TabFocusReason);
        QVERIFY2(marked != plain, qPrintable(focused->objectName()));
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    QCOMPARE(reached, expected);
    // Esc is the window's, from the chart and the table alike.
    for (const char* name : {"daysChart", "letterTable"}) {
        // The previous Esc hid the dialog, so it is shown again for the next control.
        window.show();
        child<QWidget>(page, name)->setFocus();
        QTest::keyClick(child<QWidget>(page, name), Qt::Key_Escape);
        QVERIFY2(!window.isVisible(), name);
    }
    // The chart is named by the summary sentence, the table by the translated table title.
    QCOMPARE(child<QWidget>(page, "daysChart")->accessibleName(), page->summary());
    QCOMPARE(child<QWidget>(page, "letterTable")->accessibleName(),
             texts::letterTable.in(Language::Slovak));
}

void TestProgressPage::chartTextsFollowTheZoom_data()
{
    // The zoom is applied either before the window first shows or while it is showing; both must
    // end the same way.
    QTest::addColumn<bool>("whileShown");
    QTest::newRow("zoomed before it shows") << false;
    QTest::newRow("zoomed while it shows") << true;
}

// At 200 % the chart's texts are twice as large, as the window's are, every
// control stays within the page, and the table's scroll bar in its place.
void TestProgressPage::chartTextsFollowTheZoom()
{
    QFETCH(bool, whileShown);
    progress::ProgressStore store(m_path);
    const progress::LearnerId sarka = writeSarka(store, QStringLiteral("Šárka"));
    // Rows enough for the table to scroll.
    int n = 0;
    // Twelve more letters answered yesterday, each a second apart, so the table has more rows than
    // it can show.
    for (const QChar letter : QStringLiteral("ACEFGHIJKLMN"))
        record(store, sarka, answerOn(kToday - 1, ++n, QString(letter), true));
    QVERIFY(store.waitForWrites());
    QDialog window;
    // The window's size is fixed, so the zoom cannot grow it to fit the page.
    window.setFixedSize(px(11280), px(7560));
    auto* page = new ProgressPage(&window);
    page->move(0, px(600));
    page->setToday(kToday);
    page->showLearner(store, sarka, Language::Czech);
    LayoutZoom::of(&window);
    auto* view = child<QChartView>(page, "daysChart");
    // Pixel size of each axis's label font, in the chart's axis order.
    const auto labelPixels = [view] {
        QList<int> pixels;
        for (QAbstractAxis* axis : view->chart()->axes())
            pixels << QFontInfo(axis->labelsFont()).pixelSize();
        return pixels;
    };
    const QList<int> atOne = labelPixels();
    // A zero size would pass the doubling check below trivially, since 2 × 0 is 0.
    QVERIFY(!atOne.isEmpty() && atOne.front() > 0);

    if (whileShown) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    LayoutZoom::of(&window).applyToWindow(2);
    if (!whileShown) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // Lets the updates queued by the zoom run before the fonts are measured.
    QCoreApplication::processEvents();
    const QList<int> atTwo = labelPixels();
    for (qsizetype i = 0; i < atOne.size(); ++i)
        QCOMPARE(atTwo[i], 2 * atOne[i]);
    // The legend is compared with the first axis's size at 100 %, doubled.
    QCOMPARE(QFontInfo(view->chart()->legend()->font()).pixelSize(), 2 * atOne.front());
    QCOMPARE(page->size(), QSize(2 * px(11280), 2 * px(6260)));
    // Every visible direct child must lie wholly inside the zoomed page.
    for (QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->isVisible())
            QVERIFY2(page->rect().contains(control->geometry()), qPrintable(control->objectName()));
    // The table's scroll bar stands in its place beside the rows.
    auto* table = child<QTableView>(page, "letterTable");
    const QScrollBar* scrollBar = table->verticalScrollBar();
    QVERIFY(scrollBar->isVisible());
    // The scroll bar must fill its parent exactly; any shift or shrink inside it changes the
    // geometry.
    QCOMPARE(scrollBar->geometry(), scrollBar->parentWidget()->rect());
}

void TestProgressPage::reportReadBack_data()
{
    // Interface language, whether the all-learners box is ticked, and the expected header of each
    // of the two files.
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("allLearners");
    QTest::addColumn<QStringList>("dayHeader");
    QTest::addColumn<QStringList>("letterHeader");
    QTest::newRow("English, all learners") << Language::English << true
                                           << QStringList{"Date",
                                                          "Learner",
                                                          "Mode",
                                                          "Answers",
                                                          "Right",
                                                          "Percent right",
                                                          "Median response time (ms)",
                                                          "Grade of the day's last series"}
                                           << QStringList{"Learner",
                                                          "Letter",
                                                          "Box",
                                                          "Answers",
                                                          "Right",
                                                          "Percent right",
                                                          "Median response time (ms)",
                                                          "Last seen",
                                                          "Most often heard as"};
    QTest::newRow("Czech, all learners") << Language::Czech << true
                                         << QStringList{"Datum",
                                                        "Žák",
                                                        "Režim",
                                                        "Odpovědi",
                                                        "Správně",
                                                        "Správně (%)",
                                                        "Medián doby odpovědi (ms)",
                                                        "Známka poslední série dne"}
                                         << QStringList{"Žák",
                                                        "Písmeno",
                                                        "Přihrádka",
                                                        "Odpovědi",
                                                        "Správně",
                                                        "Správně (%)",
                                                        "Medián doby odpovědi (ms)",
                                                        "Naposledy",
                                                        "Nejčastěji slyšeno jako"};
    QTest::newRow("Slovak, this learner") << Language::Slovak << false
                                          << QStringList{"Dátum",
                                                         "Žiak",
                                                         "Režim",
                                                         "Odpovede",
                                                         "Správne",
                                                         "Správne (%)",
                                                         "Medián času odpovede (ms)",
                                                         "Známka poslednej série dňa"}
                                          << QStringList{"Žiak",
                                                         "Písmeno",
                                                         "Priehradka",
                                                         "Odpovede",
                                                         "Správne",
                                                         "Správne (%)",
                                                         "Medián času odpovede (ms)",
                                                         "Naposledy",
                                                         "Najčastejšie počuté ako"};
}

// Learners whose names hold a comma, quotes and diacritics, the report
// asked for through the page, both files read back strictly; the file of
// the learners is not changed by a byte.
void TestProgressPage::reportReadBack()
{
    QFETCH(Language, language);
    QFETCH(bool, allLearners);
    QFETCH(QStringList, dayHeader);
    QFETCH(QStringList, letterHeader);
    // A comma and double quotes in names test the CSV quoting; diacritics test the encoding and
    // the sort order.
    const QString comma = QStringLiteral("Novák, Jan");
    const QString quotes = QStringLiteral("Ondřej \"Ondra\" Veselý");
    progress::LearnerId sarka = 0;
    {
        progress::ProgressStore store(m_path);
        sarka = writeSarka(store, QStringLiteral("Šárka Nováková"));
        const progress::LearnerId jan = store.createLearner(comma).id;
        record(store, jan, answerOn(kToday - 1, 1, QStringLiteral("7"), false, 2000));
        // A series graded "2-" on the same day appears in that day's grade column.
        store.recordSeries(jan,
                           {at(kToday - 1, 10), QStringLiteral("listening"), QStringLiteral("2-")});
        // This learner has no answers, so no row in either file.
        store.createLearner(quotes);
        QVERIFY(store.waitForWrites());
    }
    // Kept to show that making the report does not write to the database.
    const QByteArray before = fixture::fileBytes(m_path);

    progress::ProgressStore store(m_path);
    ProgressPage page;
    page.setToday(kToday);
    QStringList asked;
    // Records the title, suggested file name and filter the page asks with, and answers with a
    // path that has no extension. The files read below show the page writes "class.csv" and
    // "class-letters.csv" from it.
    page.setFileChooser(
        [&](QWidget*, const QString& title, const QString& suggested, const QString& filter) {
            asked << title << QFileInfo(suggested).fileName() << filter;
            return m_dir->filePath(QStringLiteral("class"));
        });
    page.showLearner(store, sarka, language);
    auto* all = child<QCheckBox>(&page, "allLearnersBox");
    QVERIFY(all->isEnabled());
    // The box starts unticked when a learner is shown. Without the click only the chosen learner's
    // rows are written.
    if (allLearners)
        QTest::mouseClick(all, Qt::LeftButton);
    QTest::mouseClick(child<QWidget>(&page, "exportButton"), Qt::LeftButton);
    QCOMPARE(asked,
             (QStringList{texts::exportTitle.in(language), texts::reportFileName.in(language),
                          texts::csvFiles.in(language)}));

    const strictcsv::Parsed days =
        strictcsv::parse(fixture::fileBytes(m_dir->filePath(QStringLiteral("class.csv"))));
    const strictcsv::Parsed letters =
        strictcsv::parse(fixture::fileBytes(m_dir->filePath(QStringLiteral("class-letters.csv"))));
    // A strict parse that fails gives its error as the failure message.
    QVERIFY2(days.ok, qPrintable(days.error));
    QVERIFY2(letters.ok, qPrintable(letters.error));
    QCOMPARE(days.records.front(), dayHeader);
    QCOMPARE(letters.records.front(), letterHeader);

    // The mode column holds the mode's name in the report's language.
    const QString listening = progresswords::modeName(QStringLiteral("listening"), language);
    const auto dayOf = [](engine::DayNumber day) {
        return QDate::fromJulianDay(day).toString(Qt::ISODate);
    };
    // By learner in the language's order ("Novák, Jan" before "Šárka"),
    // then by day; the learner without answers has no row.
    std::vector<QStringList> expectedDays{dayHeader};
    if (allLearners)
        expectedDays.push_back({dayOf(kToday - 1), comma, listening, "1", "0", "0", "2000", "2-"});
    // Ten days ago: two answers at 900 ms each, median 900. Two days ago: only the 1600 ms answer
    // has a time, so the median is 1600 and 1 of 2 right gives 50.
    for (const QStringList& row : std::vector<QStringList>{
             {dayOf(kToday - 10), "Šárka Nováková", listening, "2", "2", "100", "900", ""},
             {dayOf(kToday - 5), "Šárka Nováková", listening, "1", "1", "100", "1400", ""},
             {dayOf(kToday - 2), "Šárka Nováková", listening, "2", "1", "50", "1600", ""}})
        expectedDays.push_back(row);
    QCOMPARE(days.records, expectedDays);

    // Local time of an answer to the minute. The seconds added per answer do not show.
    const auto seen = [](engine::DayNumber day, int hour, int n) {
        return QDateTime::fromMSecsSinceEpoch(at(day, hour) + qint64{1000} * n)
            .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    };
    std::vector<QStringList> expectedLetters{letterHeader};
    if (allLearners)
        expectedLetters.push_back(
            {comma, "7", "2", "1", "0", "0", "2000", seen(kToday - 1, 9, 1), "P"});
    for (const QStringList& row : std::vector<QStringList>{
             // 900, 1400, 1600
             {"Šárka Nováková", "B", "2", "3", "2", "67", "1400", seen(kToday - 2, 9, 1), "P"},
             {"Šárka Nováková", "D", "2", "1", "1", "100", "900", seen(kToday - 10, 9, 2), ""},
             {"Šárka Nováková", "V", "2", "1", "1", "100", "", seen(kToday - 2, 9, 2), ""}})
        expectedLetters.push_back(row);
    QCOMPARE(letters.records, expectedLetters);

    // Only the text before the first colon of the message is compared; the rest of the line is not
    // checked.
    QVERIFY(child<QLabel>(&page, "reportLine")
                ->text()
                .startsWith(texts::exportWritten.in(language).section(QLatin1Char(':'), 0, 0)));
    store.waitForWrites();
    // The store may write when opened or closed; after waiting, its file must still match byte for
    // byte.
    QCOMPARE(fixture::fileBytes(m_path), before);
}

// A report into a folder that cannot be written: the page says so in the
// language, and no file of it is there.
void TestProgressPage::failedReportIsToldAndLeavesNoFile()
{
    const QString folder = m_dir->filePath(QStringLiteral("reports"));
    QVERIFY(QDir().mkpath(folder));
    progress::ProgressStore store(m_path);
    const progress::LearnerId sarka = writeSarka(store, QStringLiteral("Šárka"));
    std::unique_ptr<fixture::ScratchMount> mount;
    // Root is not stopped by file permissions, so for root the folder is a scratch mount remounted
    // read-only. The test is skipped if the mount cannot be made.
    if (geteuid() == 0) {
        mount = std::make_unique<fixture::ScratchMount>(folder, QStringLiteral("1m"));
        if (!mount->isMounted())
            QSKIP(qPrintable(mount->reason()));
        QVERIFY(mount->remount(true));
    } else {
        // 0555 leaves the folder readable and enterable but not writable.
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);
    }

    ProgressPage page;
    page.setFileChooser([&folder](QWidget*, const QString&, const QString&, const QString&) {
        return folder + QStringLiteral("/class.csv");
    });
    page.showLearner(store, sarka, Language::Czech);
    QTest::mouseClick(child<QWidget>(&page, "exportButton"), Qt::LeftButton);
    auto* line = child<QLabel>(&page, "reportLine");
    const QString told = line->text();
    // Seen whole, in the lines the page gives it.
    QVERIFY(line->heightForWidth(line->width()) <= line->height());
    QVERIFY2(told.startsWith(QStringLiteral("Přehled se nepodařilo zapsat do ")), qPrintable(told));
    QVERIFY2(told.contains(texts::folderReadOnlyReason.in(Language::Czech)), qPrintable(told));
    // Not even a hidden part-written file may remain.
    QVERIFY(filesIn(folder).isEmpty());
    if (!mount)
        ::chmod(QFile::encodeName(folder).constData(), 0755);

    // A cancelled dialog writes nothing and says nothing.
    page.setFileChooser(
        [](QWidget*, const QString&, const QString&, const QString&) { return QString(); });
    page.showLearner(store, sarka, Language::Czech);
    QTest::mouseClick(child<QWidget>(&page, "exportButton"), Qt::LeftButton);
    // The report line is empty after the learner is shown again and the export is cancelled, so
    // the earlier failure text does not remain either.
    QVERIFY(child<QLabel>(&page, "reportLine")->text().isEmpty());
}

int main(int argc, char** argv)
{
    // Days are local; the cases are written for Prague.
    qputenv("TZ", "Europe/Prague");
    // tzset makes the C library read the new TZ before QApplication starts. Local days and the
    // hours in at() then follow that zone.
    tzset();
    QApplication app(argc, argv);
    TestProgressPage test;
    // Passing the arguments on lets a run pick test functions and rows from the command line.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_progresspage.moc"
