/*
 * Builds the Progress page's controls at fixed places scaled from twips, then fills them on each
 * showLearner(). The learner's day figures are summed into m_days by day, and the letter figures
 * go to a model shown weakest first. showDays() then turns m_days and the chosen span into the
 * summary sentence and the chart. The days choice and the export button act later on the store,
 * learner and language that showLearner() left, so before its first call they change nothing. Font
 * and size changes from the window's zoom reach the chart through applyChartLook() and the inner
 * layouts through a queued settle().
 */
#include "app/ProgressPage.h"

#include "app/LetterFiguresModel.h"
#include "app/ProgressReport.h"
#include "app/ProgressWords.h"
#include "progress/LocalDays.h"
#include "progress/ProgressStore.h"
#include "ui/Captions.h"
#include "ui/Colours.h"
#include "ui/GraphicalButton.h"
#include "ui/ProgressLayout.h"
#include "ui/SpokenNotice.h"
#include "ui/Texts.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFontInfo>
#include <QGraphicsLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QStandardPaths>
#include <QTableView>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace
{

namespace layout = progresslayout;

const QColor kPageGrey = rgb(0xC0C0C0);
const QColor kChartBack = rgb(0xE0E0E0);
const QColor kAnswerBlue = rgb(0x6F93C7);
const QColor kRightGreen = rgb(0x1E6B2E);
const QColor kDimmedText = rgb(0x4A4A4A);

// The choices of days, in the order they are offered; 0 is all.
constexpr std::array<int, 4> kDayChoices{7, 30, 90, 0};

// The family name is read as Latin-1 and the size is set in points, which may be fractional.
void setChoiceFont(QWidget* widget, const FontChoice& choice)
{
    QFont font(QString::fromLatin1(choice.family));
    font.setPointSizeF(choice.points);
    font.setBold(choice.bold);
    widget->setFont(font);
}

// Sets the control's geometry from its place in twips converted to pixels and hands the same
// pointer back, so a new control can be made and placed in one expression.
template <class Control> Control* place(Control* control, const TwipsPlace& where)
{
    control->setGeometry(where.pixels());
    return control;
}

// Two pixels of dots inside the edge, drawn zoom times as wide, as the
// graphical buttons mark their focus.
void drawFocusMark(QWidget* on, qreal zoom)
{
    QPainter painter(on);
    painter.setPen(QPen(on->palette().color(QPalette::WindowText), 2 * zoom, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // The pen is 2·zoom wide and centred on a rectangle inset by zoom, so it covers exactly the
    // outer 2·zoom pixels: at zoom 1.5 that is a 3-pixel dotted line from the edge inward.
    painter.drawRect(QRectF(on->rect()).adjusted(zoom, zoom, -zoom, -zoom));
}

// The chart, which Tab reaches so that a screen reader says its summary,
// with a focus mark over it.
class DaysChartView : public QChartView
{
public:
    using QChartView::QChartView;
    // The zoom only sets the focus mark's width; applyChartLook() passes it in.
    void setZoom(qreal zoom) { m_zoom = zoom; }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QChartView::paintEvent(event);
        // The chart paints first and the mark goes over it, on the viewport the chart draws on.
        if (hasFocus())
            drawFocusMark(viewport(), m_zoom);
    }

private:
    // Stays 1 until applyChartLook() first runs, so the mark starts at its 1x width.
    qreal m_zoom = 1;
};

// The table of each letter: Enter plays the letter of the current row as a
// click does; Tab leaves it rather than walking its cells; its columns share
// its width, and its rows are as high as its text.
class LetterTableView : public QTableView
{
public:
    // The callback gets the view's index, which belongs to the sorting proxy; the page maps it
    // back to the model.
    LetterTableView(std::function<void(const QModelIndex&)> play, QWidget* parent)
        : QTableView(parent), m_play(std::move(play))
    {
    }
    void setZoom(qreal zoom) { m_zoom = zoom; }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Only Return or Enter without modifiers is taken; with Shift or Ctrl it goes to the base
        // view like any other key.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            event->modifiers() == Qt::NoModifier) {
            // An auto-repeated press is swallowed, so holding Enter plays the letter once; with no
            // current row nothing plays.
            if (!event->isAutoRepeat() && currentIndex().isValid())
                m_play(currentIndex());
            // Returning here keeps the base view from also handling Enter.
            return;
        }
        QTableView::keyPressEvent(event);
    }
    void paintEvent(QPaintEvent* event) override
    {
        QTableView::paintEvent(event);
        if (hasFocus())
            drawFocusMark(viewport(), m_zoom);
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QTableView::resizeEvent(event);
        // Column widths follow the viewport, so every resize shares them out again.
        fitColumns();
    }
    void changeEvent(QEvent* event) override
    {
        QTableView::changeEvent(event);
        if (event->type() == QEvent::FontChange) {
            // Row height is the text height plus 6 pixels scaled by the zoom and rounded: a
            // 16-pixel font at zoom 1.5 gives rows of 16 + 9 = 25 pixels.
            verticalHeader()->setDefaultSectionSize(fontMetrics().height() +
                                                    int(std::lround(6 * m_zoom)));
            fitColumns();
        }
    }

private:
    // Each column with a nonzero share in kColumnShares gets that many thousandths of the
    // viewport's width, rounded down. The column whose share is 0 (the last such, if several)
    // takes what is left, never below 0, so the rounding losses land there. Example: a 600-pixel
    // viewport and a share of 250 give 150 pixels.
    void fitColumns()
    {
        const int width = viewport()->width();
        int used = 0;
        // -1 means no column takes the rest; the widths may then fall short of the viewport by the
        // rounding.
        int rest = -1;
        for (int column = 0; column < static_cast<int>(std::size(layout::kColumnShares));
             ++column) {
            const int share = layout::kColumnShares[column];
            if (share == 0) {
                rest = column;
                continue;
            }
            const int columnWidth = width * share / 1000;
            setColumnWidth(column, columnWidth);
            used += columnWidth;
        }
        if (rest >= 0)
            setColumnWidth(rest, std::max(0, width - used));
    }

    std::function<void(const QModelIndex&)> m_play;
    qreal m_zoom = 1;
};

// Labels under the days, at most this many, so that they never crowd.
constexpr int kMostDayLabels = 8;

// Days between two labels: the smallest step of a day, two, a week or a
// number of weeks that keeps them within kMostDayLabels.
int labelStep(int days)
{
    // The number of labels is the days divided by the step, rounded up. For 30 days, steps 1 and 2
    // give 30 and 15 labels and step 7 gives 5, so the step is 7; for 90 days, 7 gives 13 and 14
    // gives 7, so the step is 14.
    for (const int step : {1, 2, 7, 14, 28, 56, 91, 182})
        if ((days + step - 1) / step <= kMostDayLabels)
            return step;
    // Past 182 × 8 = 1456 days no listed step fits, and the step becomes the days divided by 8,
    // rounded up: 2000 days give a step of 250.
    return (days + kMostDayLabels - 1) / kMostDayLabels;
}

} // namespace

ProgressPage::ProgressPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("progressPage"));
    resize(px(layout::kPageWidth), px(layout::kPageHeight));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kPageGrey);
    setPalette(colours);
    // The default asks with the save dialog; setFileChooser() can replace it, so exporting can run
    // without a dialog.
    m_chooseFile = [](QWidget* owner, const QString& title, const QString& suggested,
                      const QString& filter) {
        return QFileDialog::getSaveFileName(owner, title, suggested, filter);
    };
    // The controls come first because setTexts() writes into them; the texts use m_language's
    // starting value until showLearner() gives a language.
    buildControls();
    setTexts();
}

ProgressPage::~ProgressPage() = default;

void ProgressPage::buildControls()
{
    m_daysShownLabel = place(new QLabel(this), layout::kDaysShownLabel);
    m_daysShownLabel->setObjectName(QStringLiteral("daysShownLabel"));
    setChoiceFont(m_daysShownLabel, layout::kLabelFont);
    m_daysShownLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_daysShownChoice = place(new QComboBox(this), layout::kDaysShownChoice);
    m_daysShownChoice->setObjectName(QStringLiteral("daysShownChoice"));
    setChoiceFont(m_daysShownChoice, layout::kTextFont);
    // Each item carries its number of days as data, in kDayChoices's order; the item texts come
    // later, in setTexts().
    for (const int days : kDayChoices)
        m_daysShownChoice->addItem(QString(), days);
    // Index 1 is 30 days, matching m_daysShown's starting value; the connection is made after
    // this, so it does not fire.
    m_daysShownChoice->setCurrentIndex(1);
    m_daysShownLabel->setBuddy(m_daysShownChoice);
    connect(m_daysShownChoice, &QComboBox::currentIndexChanged, this, [this](int index) {
        // A negative index comes when the box has no current item, and nothing is chosen then.
        if (index < 0)
            return;
        m_daysShown = kDayChoices[static_cast<std::size_t>(index)];
        // With nobody chosen there are no days to draw; showLearner() calls showDays() itself once
        // a learner is chosen.
        if (m_learner)
            showDays();
    });

    m_allLearnersBox = place(new QCheckBox(this), layout::kAllLearnersBox);
    m_allLearnersBox->setObjectName(QStringLiteral("allLearnersBox"));
    setChoiceFont(m_allLearnersBox, layout::kLabelFont);
    // Dimmed with nobody chosen, and still read easily on the page's grey.
    QPalette dimmed = m_allLearnersBox->palette();
    dimmed.setColor(QPalette::Disabled, QPalette::WindowText, kDimmedText);
    dimmed.setColor(QPalette::Disabled, QPalette::Text, kDimmedText);
    m_allLearnersBox->setPalette(dimmed);
    // The learner's own choice; with nobody chosen the box shows all,
    // checked and dimmed, and the choice waits.
    connect(m_allLearnersBox, &QCheckBox::clicked, this, [this](bool all) { m_allLearners = all; });

    m_exportButton = place(new GraphicalButton(QString(), this), layout::kExportButton);
    m_exportButton->setObjectName(QStringLiteral("exportButton"));
    setChoiceFont(m_exportButton, layout::kLabelFont);
    m_exportButton->setBackColour(kChartBack);
    // Export writes the report for whatever learner and box state showLearner() and the box last
    // left.
    connect(m_exportButton, &QAbstractButton::clicked, this, &ProgressPage::exportReport);

    // The chart starts with three axes and no series; fillChart() adds the series each time and
    // attaches them to these axes.
    m_chart = new QChart;
    m_chart->legend()->setAlignment(Qt::AlignTop);
    m_chart->setBackgroundRoundness(0);
    m_chart->setBackgroundBrush(kChartBack);
    m_chart->setPlotAreaBackgroundBrush(Qt::white);
    m_chart->setPlotAreaBackgroundVisible(true);
    m_chart->setMargins(QMargins(2, 0, 2, 0));
    m_chart->layout()->setContentsMargins(0, 0, 0, 0);
    m_dayAxis = new QCategoryAxis;
    // Labels sit on their values, so a label at i stands under the bar of position i rather than
    // between categories.
    m_dayAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_dayAxis->setGridLineVisible(false);
    m_answerAxis = new QValueAxis;
    m_answerAxis->setLabelFormat(QStringLiteral("%d"));
    m_percentAxis = new QValueAxis;
    // The share right always spans 0 to 100 with five ticks, 25 apart; only the answers axis
    // follows the data.
    m_percentAxis->setRange(0, 100);
    m_percentAxis->setTickCount(5);
    m_percentAxis->setLabelFormat(QStringLiteral("%d"));
    m_percentAxis->setGridLineVisible(false);
    m_chart->addAxis(m_dayAxis, Qt::AlignBottom);
    m_chart->addAxis(m_answerAxis, Qt::AlignLeft);
    m_chart->addAxis(m_percentAxis, Qt::AlignRight);

    auto* chartView = new DaysChartView(m_chart, this);
    m_chartView = place(chartView, layout::kDaysChart);
    m_chartView->setObjectName(QStringLiteral("daysChart"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setFocusPolicy(Qt::StrongFocus);
    m_chartView->setFrameShape(QFrame::NoFrame);
    setChoiceFont(m_chartView, layout::kTextFont);
    // Taken at construction as the chart's 1x text size; applyChartLook() divides later sizes by
    // it to get the zoom.
    m_chartBasePixels = QFontInfo(m_chartView->font()).pixelSize();
    // The page watches the chart view's font changes through eventFilter().
    m_chartView->installEventFilter(this);

    m_summaryLine = place(new QLabel(this), layout::kSummaryLine);
    m_summaryLine->setObjectName(QStringLiteral("summaryLine"));
    setChoiceFont(m_summaryLine, layout::kSummaryFont);
    m_summaryLine->setWordWrap(true);
    m_summaryLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_tableHint = place(new QLabel(this), layout::kTableHint);
    m_tableHint->setObjectName(QStringLiteral("tableHint"));
    setChoiceFont(m_tableHint, layout::kTextFont);
    m_tableHint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_letterFigures = new LetterFiguresModel(this);
    // The table shows the figures through the WeakestFirst proxy, so the view's rows differ from
    // the model's; play() maps them back.
    m_weakestFirst = new WeakestFirst(m_letterFigures, this);
    auto* table = new LetterTableView([this](const QModelIndex& index) { play(index); }, this);
    m_letterTable = place(table, layout::kLetterTable);
    m_letterTable->setObjectName(QStringLiteral("letterTable"));
    setChoiceFont(m_letterTable, layout::kTextFont);
    m_letterTable->setModel(m_weakestFirst);
    m_letterTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_letterTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_letterTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_letterTable->setTabKeyNavigation(false);
    m_letterTable->setWordWrap(false);
    m_letterTable->verticalHeader()->hide();
    m_letterTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_letterTable->horizontalHeader()->setHighlightSections(false);
    m_letterTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // At 1x a row is the text height plus 6 pixels; the view's own changeEvent() scales the 6 with
    // the zoom once the font changes.
    m_letterTable->verticalHeader()->setDefaultSectionSize(m_letterTable->fontMetrics().height() +
                                                           6);
    m_letterTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_letterTable->setSortingEnabled(true);
    // Sorting ascending on the right column puts the lowest figures first.
    m_letterTable->sortByColumn(LetterFiguresModel::RightColumn, Qt::AscendingOrder);
    // A click and Enter in the view both lead to play().
    connect(m_letterTable, &QAbstractItemView::clicked, this, &ProgressPage::play);

    m_reportLine = place(new QLabel(this), layout::kReportLine);
    m_reportLine->setObjectName(QStringLiteral("reportLine"));
    setChoiceFont(m_reportLine, layout::kTextFont);
    m_reportLine->setWordWrap(true);
    m_reportLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The report line can be selected with the mouse, so a written path can be copied.
    m_reportLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_reportNotice = new SpokenNotice(this);
    m_reportNotice->setObjectName(QStringLiteral("reportNotice"));

    m_nobodyNote = place(new QLabel(this), layout::kNobodyNote);
    m_nobodyNote->setObjectName(QStringLiteral("nobodyNote"));
    setChoiceFont(m_nobodyNote, layout::kNoteFont);
    m_nobodyNote->setWordWrap(true);
    m_nobodyNote->setAlignment(Qt::AlignCenter);
    // The note shows only with nobody chosen; showLearner() switches it.
    m_nobodyNote->hide();

    // Tab runs from the days choice to the chart, table, box and export button; the chart and
    // table are in this order so a screen reader reaches their summary and rows.
    setTabOrder(m_daysShownChoice, m_chartView);
    setTabOrder(m_chartView, m_letterTable);
    setTabOrder(m_letterTable, m_allLearnersBox);
    setTabOrder(m_allLearnersBox, m_exportButton);
    // Sets pens and fonts on the empty chart, so the axes look right before any series exists.
    applyChartLook();
}

void ProgressPage::setTexts()
{
    // Every text is set from the current language, so calling this again after showLearner()
    // changes the language relabels everything in place.
    const engine::Language language = m_language;
    m_daysShownLabel->setText(texts::daysShown.in(language));
    m_daysShownChoice->setAccessibleName(speakable(m_daysShownLabel->text()));
    // Items are renamed by index in kDayChoices's order, the order they were added in, so each
    // item's data stays with its text.
    for (int i = 0; i < m_daysShownChoice->count(); ++i)
        m_daysShownChoice->setItemText(
            i, progresswords::rangeName(kDayChoices[static_cast<std::size_t>(i)], language));
    m_allLearnersBox->setText(texts::allLearnersBox.in(language));
    m_allLearnersBox->setAccessibleName(m_allLearnersBox->text());
    setCaption(m_exportButton, texts::exportButton.in(language));
    // The description is fixed text; the chart's accessible name becomes the summary in
    // showDays().
    m_chartView->setAccessibleDescription(texts::chartDescription.in(language));
    m_answerAxis->setTitleText(texts::chartAnswers.in(language));
    m_percentAxis->setTitleText(texts::chartPercentRight.in(language));
    m_tableHint->setText(texts::letterTableHint.in(language));
    m_letterTable->setAccessibleName(texts::letterTable.in(language));
    m_letterTable->setAccessibleDescription(m_tableHint->text());
    m_nobodyNote->setText(texts::nobodyChosenProgress.in(language));
}

void ProgressPage::setFileChooser(FileChooser chooser)
{
    m_chooseFile = std::move(chooser);
}

void ProgressPage::setToday(std::optional<engine::DayNumber> today)
{
    // A set day fixes the chart's end; std::nullopt returns to the local day, read at each
    // showDays().
    m_today = today;
}

QString ProgressPage::summary() const
{
    // Empty with nobody chosen; otherwise the sentence from the last showDays().
    return m_summary;
}

void ProgressPage::showLearner(progress::ProgressStore& store,
                               std::optional<progress::LearnerId> learner,
                               engine::Language language)
{
    // Only the store's address is kept; the store must stay alive for exportReport() and for later
    // choices of days.
    m_store = &store;
    m_learner = learner;
    m_language = language;
    // The previous report's message is cleared so it does not stand under another learner.
    m_reportLine->clear();
    setTexts();

    const bool chosen = learner.has_value();
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_daysShownLabel, m_daysShownChoice, m_chartView,
                                         m_summaryLine, m_tableHint, m_letterTable})
        control->setVisible(chosen);
    m_nobodyNote->setVisible(!chosen);
    // Without a learner the report can only be of all of them.
    m_allLearnersBox->setEnabled(chosen);
    // The box shows checked when nobody is chosen, but m_allLearners is left alone, so the
    // learner's own choice comes back with the next learner.
    m_allLearnersBox->setChecked(!chosen || m_allLearners);
    // With no learners in the store there is nothing to export, so the box and the button are
    // hidden.
    const bool anybody = !store.learners().empty();
    m_allLearnersBox->setVisible(anybody);
    m_exportButton->setVisible(anybody);

    // The days are rebuilt from the store on each call, never added to those of an earlier
    // learner.
    m_days.clear();
    if (!chosen) {
        // With nobody chosen the model and the summary are emptied; returning here skips the
        // chart, which keeps its old content but is hidden.
        m_letterFigures->setFigures({}, std::nullopt, language);
        m_summary.clear();
        return;
    }
    // The whole history is read, from the smallest to the largest day number; records of the same
    // day in different modes add into one DayCount.
    for (const progress::DayFigures& day :
         store.dayFigures(*learner, std::numeric_limits<engine::DayNumber>::min(),
                          std::numeric_limits<engine::DayNumber>::max())) {
        DayCount& count = m_days[day.day];
        count.answers += day.answers;
        count.right += day.right;
    }
    m_letterFigures->setFigures(store.itemFigures(*learner), store.medianResponseMs(*learner),
                                language);
    showDays();
}

void ProgressPage::showDays()
{
    // The end day is the day set by setToday(), or else the local today read now.
    const engine::DayNumber today = m_today.value_or(progress::localToday());
    // A day after today (a clock set back since) still shows.
    const engine::DayNumber last = m_days.empty() ? today : std::max(today, m_days.rbegin()->first);
    // For a span of N days the first day is last − N + 1: with last at day 1000 and 30 days, that
    // is 971 to 1000. For all days it is the earliest recorded day, or last itself when there is
    // none.
    const engine::DayNumber first =
        m_daysShown > 0 ? last - m_daysShown + 1
                        : (m_days.empty() ? last : std::min(last, m_days.begin()->first));

    // Sums the map's entries from from to to, inclusive, walking from lower_bound; days counts
    // only days with a record, not calendar days.
    const auto totalsOf = [this](engine::DayNumber from, engine::DayNumber to) {
        progresswords::Totals totals;
        for (auto it = m_days.lower_bound(from); it != m_days.end() && it->first <= to; ++it) {
            totals.answers += it->second.answers;
            totals.right += it->second.right;
            ++totals.days;
        }
        return totals;
    };
    const progresswords::Totals shown = totalsOf(first, last);
    // The span just before, of the same length, ends the day before first: for 971–1000 it is
    // 941–970. With all days shown there is nothing before, and the totals stay empty.
    const progresswords::Totals before =
        m_daysShown > 0 ? totalsOf(first - m_daysShown, first - 1) : progresswords::Totals{};
    m_summary = progresswords::summarySentence(m_daysShown, shown, before, m_language);
    m_summaryLine->setText(m_summary);
    // The chart's accessible name is the summary, so reaching the chart with Tab has it read.
    m_chartView->setAccessibleName(m_summary);
    fillChart(first, last);
}

void ProgressPage::fillChart(engine::DayNumber first, engine::DayNumber last)
{
    // removeAllSeries() removes and deletes the old series with their sets, so each call rebuilds
    // from m_days.
    m_chart->removeAllSeries();
    // An inclusive count: 971 to 1000 gives 30 positions, position i being day first + i.
    const int count = static_cast<int>(last - first + 1);

    auto* answers = new QBarSet(texts::chartAnswers.in(m_language));
    answers->setColor(kAnswerBlue);
    answers->setBorderColor(kAnswerBlue.darker(130));
    // The largest number of answers on any one day, for the answers axis.
    int most = 0;
    // The share right as a line through the days with practice, broken
    // where a day has none, so that an empty day never reads as 0 %.
    std::vector<QLineSeries*> stretches;
    QLineSeries* stretch = nullptr;
    for (int i = 0; i < count; ++i) {
        const auto found = m_days.find(first + i);
        if (found == m_days.end()) {
            // A day without a record still gets a bar of 0, so positions stay aligned with days,
            // and the line stops, so the next practised day starts a new stretch.
            answers->append(0);
            stretch = nullptr;
            continue;
        }
        answers->append(found->second.answers);
        most = std::max(most, found->second.answers);
        if (!stretch) {
            stretch = new QLineSeries;
            stretches.push_back(stretch);
        }
        // Points sit at position i with the share right in percent: 9 right of 12 answers gives
        // 75. Each run of consecutive practised days is its own series.
        stretch->append(i, 100.0 * found->second.right / found->second.answers);
    }
    auto* bars = new QBarSeries;
    bars->append(answers);
    // The bars fill 80 % of each category's width.
    bars->setBarWidth(0.8);
    m_chart->addSeries(bars);
    bars->attachAxis(m_dayAxis);
    bars->attachAxis(m_answerAxis);
    for (QLineSeries* line : stretches) {
        line->setName(texts::chartPercentRight.in(m_language));
        line->setPointsVisible(true);
        m_chart->addSeries(line);
        line->attachAxis(m_dayAxis);
        line->attachAxis(m_percentAxis);
    }
    // One entry in the legend for the bars and one for the line.
    const QList<QLegendMarker*> markers = m_chart->legend()->markers();
    // The bar set is marker 0 and the first stretch marker 1; every other stretch has the same
    // name, and its marker is hidden so the legend lists each only once.
    for (qsizetype i = 2; i < markers.size(); ++i)
        markers[i]->setVisible(false);

    // The days from the last back, every step-th labelled.
    for (const QString& label : m_dayAxis->categoriesLabels())
        m_dayAxis->remove(label);
    const int step = labelStep(count);
    std::vector<int> labelled;
    // Counting back from the last position keeps the last day always labelled: 30 days with a step
    // of 7 label positions 29, 22, 15, 8 and 1.
    for (int i = count - 1; i >= 0; i -= step)
        labelled.push_back(i);
    // Reversed so that the labels are appended in rising order of their values, as the category
    // axis takes them.
    std::reverse(labelled.begin(), labelled.end());
    for (const int i : labelled)
        m_dayAxis->append(progresswords::dayAndMonth(QDate::fromJulianDay(first + i), m_language),
                          i);
    m_dayAxis->setStartValue(-0.5);
    // Half a position on either side centres the bar of each day over its whole-number position.
    m_dayAxis->setRange(-0.5, count - 0.5);
    // At least 0 to 4, so that a span with few or no answers still has a usable scale.
    m_answerAxis->setRange(0, std::max(4, most));
    m_answerAxis->applyNiceNumbers();
    m_answerAxis->setLabelFormat(QStringLiteral("%d"));
    // The new line series have default pens, so the zoomed look is applied again.
    applyChartLook();
}

// The chart's texts at the size of the page's text at the zoom of now, and
// its lines as much wider than at 1x.
void ProgressPage::applyChartLook()
{
    const QFont text = m_chartView->font();
    const qreal zoom =
        m_chartBasePixels > 0
            ? std::max<qreal>(1, qreal(QFontInfo(text).pixelSize()) / m_chartBasePixels)
            : 1;
    QFont title = text;
    title.setBold(true);
    for (QAbstractAxis* axis :
         {static_cast<QAbstractAxis*>(m_dayAxis), static_cast<QAbstractAxis*>(m_answerAxis),
          static_cast<QAbstractAxis*>(m_percentAxis)}) {
        axis->setLabelsFont(text);
        axis->setTitleFont(title);
        axis->setLinePen(QPen(Qt::darkGray, zoom));
    }
    m_chart->legend()->setFont(text);
    for (QAbstractSeries* series : m_chart->series())
        if (auto* line = qobject_cast<QLineSeries*>(series)) {
            line->setPen(QPen(kRightGreen, 2 * zoom));
            line->setMarkerSize(5 * zoom);
            line->setColor(kRightGreen);
        }
    // The casts hold because buildControls() made these views as DaysChartView and
    // LetterTableView.
    static_cast<DaysChartView*>(m_chartView)->setZoom(zoom);
    static_cast<LetterTableView*>(m_letterTable)->setZoom(zoom);
}

void ProgressPage::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Only font changes call for a settle here; resizeEvent() always asks for one.
    if (event->type() == QEvent::FontChange)
        settleLater();
}

void ProgressPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    settleLater();
}

void ProgressPage::settleLater()
{
    // Many font and size events in one burst queue only one settle(); the flag drops back in
    // settle().
    if (m_settling)
        return;
    m_settling = true;
    // Queued behind the zoom's own work, and ahead of the paint it asks for.
    QMetaObject::invokeMethod(this, &ProgressPage::settle, Qt::QueuedConnection);
}

// The window's zoom places every control of the window at its 1x place
// times the zoom, the scroll bars and viewports inside the chart and the
// table too, which the chart and the table lay out themselves; they do it
// again here, from their zoomed size.
void ProgressPage::settle()
{
    // Cleared first, so a change that comes during the settle queues another pass.
    m_settling = false;
    for (QAbstractScrollArea* area : {static_cast<QAbstractScrollArea*>(m_chartView),
                                      static_cast<QAbstractScrollArea*>(m_letterTable)}) {
        // A resize event of unchanged size makes each view lay out its scroll bars and viewport
        // again at the size the zoom gave it.
        QResizeEvent resize(area->size(), area->size());
        QCoreApplication::sendEvent(area, &resize);
        // Only the direct children that have a layout are laid out again, to their own rectangle.
        for (QWidget* inside : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (QLayout* layout = inside->layout()) {
                // The layout takes its last place for the scroll bar's own.
                layout->invalidate();
                layout->setGeometry(inside->rect());
            }
    }
}

bool ProgressPage::eventFilter(QObject* watched, QEvent* event)
{
    // The window's zoom sets the chart's font, and the chart draws its
    // texts from fonts of its own.
    if (watched == m_chartView && event->type() == QEvent::FontChange)
        applyChartLook();
    // The event passes on, so the chart view still handles its own font change.
    return QWidget::eventFilter(watched, event);
}

void ProgressPage::play(const QModelIndex& proxyIndex)
{
    // The view's index belongs to the proxy and is mapped to the model's row before the item is
    // read; an index that maps to nothing asks for no letter.
    const QModelIndex index = m_weakestFirst->mapToSource(proxyIndex);
    if (index.isValid())
        emit letterAsked(m_letterFigures->figuresAt(index.row()).item);
}

void ProgressPage::exportReport()
{
    // There is no store before the first showLearner(), so there is nothing to export.
    if (!m_store)
        return;
    // The suggested file is the language's report name in the user's documents folder.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString chosen = m_chooseFile(this, texts::exportTitle.in(m_language),
                                        QDir(folder).filePath(texts::reportFileName.in(m_language)),
                                        texts::csvFiles.in(m_language));
    // An empty answer means no file was chosen, and nothing is written.
    if (chosen.isEmpty())
        return;
    std::vector<progress::Learner> learners = m_store->learners();
    // With a learner chosen and the box unchecked, only that learner's entry stays; with nobody
    // chosen or the box checked, every learner goes in.
    if (m_learner && !m_allLearners)
        learners.erase(
            std::remove_if(learners.begin(), learners.end(),
                           [this](const progress::Learner& l) { return l.id != *m_learner; }),
            learners.end());
    // The chosen name gives both files' paths, as reportFiles() derives them.
    const progressreport::ReportFiles files = progressreport::reportFiles(chosen);
    const progress::CsvOutcome outcome =
        progressreport::writeReport(*m_store, learners, files, m_language);
    const QString message = progressreport::outcomeMessage(outcome, files, m_language);
    m_reportLine->setText(message);
    // The same message is shown in the line and said to a screen reader.
    m_reportNotice->say(message);
}
