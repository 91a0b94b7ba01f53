#pragma once

// The Progress page of My letters: a remembered learner's days as a chart
// (the answers of each day as bars, the share right as a line, days without
// practice empty) over the last 7, 30 or 90 days or all of them, with a
// one-sentence summary that a screen reader hears; each letter met in a
// table, weakest first, a click or Enter on a row playing its letter; and
// "Export…", the report for the teacher as CSV files, of this learner or of
// all. With nobody chosen it says how to become a remembered learner, and
// still offers the report of all learners.
//
// The page lays its controls out in twips at 1x (ui/ProgressLayout.h) in the
// area of My letters above the window's row of buttons, and
// follows the window's zoom as the window's own controls do: made before the
// window notes its 1x layout, it is zoomed with it. Each showLearner() reads
// the store afresh; the page keeps nothing of it but the store's address,
// which must outlive the page, for the choice of days and the report.

#include "engine/Review.h"
#include "engine/Settings.h"
#include "progress/Records.h"

#include <QWidget>

#include <functional>
#include <map>
#include <optional>

class GraphicalButton;
class LetterFiguresModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QTableView;
class SpokenNotice;
class WeakestFirst;

class QCategoryAxis;
class QChart;
class QChartView;
class QValueAxis;

namespace progress
{
class ProgressStore;
}

class ProgressPage : public QWidget
{
    Q_OBJECT
public:
    explicit ProgressPage(QWidget* parent = nullptr);
    ~ProgressPage() override;

    // Fills the page for a learner, or for nobody, in the language given.
    void showLearner(progress::ProgressStore& store, std::optional<progress::LearnerId> learner,
                     engine::Language language);

    // Asks where the report goes: the dialog's title, the file suggested and
    // the filter; an empty answer leaves the report unwritten. A file dialog
    // unless a test gives another.
    using FileChooser = std::function<QString(QWidget* parent, const QString& title,
                                              const QString& suggested, const QString& filter)>;
    void setFileChooser(FileChooser chooser);
    // The day the chart ends on; the local today unless set.
    void setToday(std::optional<engine::DayNumber> today);

    // What it shows, as a screen reader hears it: the summary of the days.
    QString summary() const;

signals:
    // A row clicked or Enter pressed on it: the letter to hear.
    void letterAsked(const QString& letter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void setTexts();
    void showDays();
    void fillChart(engine::DayNumber first, engine::DayNumber last);
    void applyChartLook();
    void exportReport();
    void play(const QModelIndex& proxyIndex);
    // Lays out the insides of the chart and the table again, once the
    // window's zoom has placed every control, and queues it until then.
    void settleLater();
    void settle();

    // The answers and right answers of one day, all modes together.
    struct DayCount {
        int answers = 0;
        int right = 0;
    };

    progress::ProgressStore* m_store = nullptr;
    std::optional<progress::LearnerId> m_learner;
    engine::Language m_language = engine::Language::Czech;
    std::optional<engine::DayNumber> m_today;
    int m_daysShown = 30; // 0 for all
    bool m_allLearners = false;
    std::map<engine::DayNumber, DayCount> m_days;
    QString m_summary;
    FileChooser m_chooseFile;
    int m_chartBasePixels = 0; // the chart's text at 1x, to scale its lines with
    bool m_settling = false;

    QLabel* m_daysShownLabel = nullptr;
    QComboBox* m_daysShownChoice = nullptr;
    QCheckBox* m_allLearnersBox = nullptr;
    GraphicalButton* m_exportButton = nullptr;
    QChartView* m_chartView = nullptr;
    QChart* m_chart = nullptr;
    QCategoryAxis* m_dayAxis = nullptr;
    QValueAxis* m_answerAxis = nullptr;
    QValueAxis* m_percentAxis = nullptr;
    QLabel* m_summaryLine = nullptr;
    QLabel* m_tableHint = nullptr;
    QTableView* m_letterTable = nullptr;
    LetterFiguresModel* m_letterFigures = nullptr;
    WeakestFirst* m_weakestFirst = nullptr;
    QLabel* m_reportLine = nullptr;
    SpokenNotice* m_reportNotice = nullptr;
    QLabel* m_nobodyNote = nullptr;
};
