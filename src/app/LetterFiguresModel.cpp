/*
 * Serves the Progress page's table of letters and its sorting proxy. setFigures replaces all rows
 * in one model reset and refreshes the headers, since the time column's tooltip depends on the
 * learner's median. Each cell has a shown text and a spoken text for screen readers; spokenText
 * falls back to shownText wherever the two agree. WeakestFirst compares the underlying figures
 * rather than the strings shown, so numbers, times and dates sort by value.
 */
#include "app/LetterFiguresModel.h"

#include "app/ProgressWords.h"
#include "engine/Confusions.h"
#include "ui/Texts.h"

#include <QDateTime>
#include <QFont>

namespace
{

// Shown where a value is missing.
const QString kNone = QStringLiteral("–");

// A single character found in the Confusions order sorts at its index; anything else, longer or
// not found, sorts after all the characters, at kCharacterCount.
int orderOf(const QString& item)
{
    const int index = item.size() == 1 ? engine::Confusions::indexOf(item.front().unicode()) : -1;
    return index >= 0 ? index : engine::kCharacterCount;
}

// A time to sort by; an item without one sorts as the fastest.
int timeKey(const progress::ItemFigures& item)
{
    // -1 is below any real time.
    return item.medianMs.value_or(-1);
}

// The share right of a against b, negative when a's is lower: exact, so that
// two shares shown as the same whole percent still sort as they are.
qint64 compareShares(const progress::ItemFigures& a, const progress::ItemFigures& b)
{
    // Cross-multiplied instead of divided: 2 of 3 against 3 of 5 gives 2*5 - 3*3 = 1, so 2/3 sorts
    // above 3/5. The products are taken in 64 bits so large counts do not overflow int.
    return static_cast<qint64>(a.right) * b.answers - static_cast<qint64>(b.right) * a.answers;
}

} // namespace

LetterFiguresModel::LetterFiguresModel(QObject* parent) : QAbstractTableModel(parent) {}

void LetterFiguresModel::setFigures(std::vector<progress::ItemFigures> items,
                                    std::optional<int> learnerMedianMs, engine::Language language)
{
    // The reset brackets the swap, so views drop every old row at once.
    beginResetModel();
    m_items = std::move(items);
    m_learnerMedianMs = learnerMedianMs;
    m_language = language;
    endResetModel();
    // The reset alone may leave headers stale; their captions and the time tooltip depend on the
    // language and the median just set.
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

bool LetterFiguresModel::isSlow(int row) const
{
    const progress::ItemFigures& item = figuresAt(row);
    // Slow only when both medians exist and the item's is strictly higher; an equal time is not
    // slow.
    return item.medianMs && m_learnerMedianMs && *item.medianMs > *m_learnerMedianMs;
}

int LetterFiguresModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: no index has children.
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

int LetterFiguresModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString LetterFiguresModel::shownText(int row, int column) const
{
    const progress::ItemFigures& item = figuresAt(row);
    // Numbers and dates follow the interface language's locale.
    const QLocale locale = progresswords::localeOf(m_language);
    switch (column) {
    case LetterColumn:
        return item.item;
    case BoxColumn:
        return locale.toString(item.box);
    case AnswersColumn:
        return locale.toString(item.answers);
    case RightColumn:
        return locale.toString(progress::percentRight(item.right, item.answers)) +
               QStringLiteral(" %");
    case TimeColumn: {
        if (!item.medianMs)
            return kNone;
        const QString seconds = progresswords::secondsShown(*item.medianMs, m_language);
        // Slow is marked in the text as well as in bold, so the mark does not rest on the font
        // alone.
        return isSlow(row) ? texts::slowShown.in(m_language).arg(seconds) : seconds;
    }
    case LastSeenColumn:
        return locale.toString(
            QDateTime::fromMSecsSinceEpoch(item.lastSeenMs, Qt::LocalTime).date(),
            QLocale::ShortFormat);
    case HeardAsColumn:
        return item.heardAs.isEmpty() ? kNone : item.heardAs;
    default:
        return {};
    }
}

QString LetterFiguresModel::spokenText(int row, int column) const
{
    const progress::ItemFigures& item = figuresAt(row);
    switch (column) {
    case TimeColumn: {
        if (!item.medianMs)
            return texts::noTime.in(m_language);
        const QString seconds = progresswords::secondsSpoken(*item.medianMs, m_language);
        // isSlow is true only when the learner's median is set, so reading it here is guarded; the
        // spoken form gives both times.
        return isSlow(row)
                   ? texts::slowSpoken.in(m_language)
                         .arg(seconds, progresswords::secondsSpoken(*m_learnerMedianMs, m_language))
                   : seconds;
    }
    case LastSeenColumn:
        return progresswords::localeOf(m_language)
            .toString(QDateTime::fromMSecsSinceEpoch(item.lastSeenMs, Qt::LocalTime).date(),
                      QLocale::LongFormat);
    case HeardAsColumn:
        return item.heardAs.isEmpty() ? texts::heardAsNothing.in(m_language) : item.heardAs;
    default:
        return shownText(row, column);
    }
}

QVariant LetterFiguresModel::data(const QModelIndex& index, int role) const
{
    // Indexes outside the rows or columns give no data.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return shownText(index.row(), index.column());
    case Qt::AccessibleTextRole:
        return spokenText(index.row(), index.column());
    case Qt::FontRole:
        // A default font with only the weight set, so the table keeps its own size.
        if (index.column() == TimeColumn && isSlow(index.row())) {
            // Only the weight: the size is the table's, which the zoom sets.
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::TextAlignmentRole:
        // The letter columns are centred; the numbers are right-aligned.
        return index.column() == LetterColumn || index.column() == HeardAsColumn
                   ? QVariant(Qt::AlignCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant LetterFiguresModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    // In the order of the Column enum, so a section indexes its heading directly.
    static const Text headings[ColumnCount] = {
        texts::letterColumn, texts::boxColumnHeading, texts::answersColumn, texts::rightColumn,
        texts::timeColumn,   texts::lastSeenColumn,   texts::heardAsColumn};
    if (section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return headings[section].in(m_language);
    // The tooltip appears only when the learner's median is known.
    if (role == Qt::ToolTipRole && section == TimeColumn && m_learnerMedianMs)
        return texts::timeTip.in(m_language)
            .arg(progresswords::secondsShown(*m_learnerMedianMs, m_language));
    return {};
}

WeakestFirst::WeakestFirst(LetterFiguresModel* source, QObject* parent)
    : QSortFilterProxyModel(parent), m_source(source)
{
    setSourceModel(source);
}

bool WeakestFirst::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // The proxy passes source indexes to lessThan, so their rows index the source's figures
    // directly.
    const progress::ItemFigures& a = m_source->figuresAt(left.row());
    const progress::ItemFigures& b = m_source->figuresAt(right.row());
    switch (left.column()) {
    case LetterFiguresModel::LetterColumn:
        return orderOf(a.item) < orderOf(b.item);
    case LetterFiguresModel::BoxColumn:
        return a.box < b.box;
    case LetterFiguresModel::AnswersColumn:
        return a.answers < b.answers;
    case LetterFiguresModel::RightColumn: {
        const qint64 shares = compareShares(a, b);
        // Equal shares go to the slower letter first, and a letter without a time comes last among
        // them.
        return shares != 0 ? shares < 0 : timeKey(a) > timeKey(b);
    }
    case LetterFiguresModel::TimeColumn:
        return timeKey(a) < timeKey(b);
    case LetterFiguresModel::LastSeenColumn:
        return a.lastSeenMs < b.lastSeenMs;
    case LetterFiguresModel::HeardAsColumn:
        // The letters in their order; nothing after them all.
        return (a.heardAs.isEmpty() ? engine::kCharacterCount + 1 : orderOf(a.heardAs)) <
               (b.heardAs.isEmpty() ? engine::kCharacterCount + 1 : orderOf(b.heardAs));
    default:
        // Any other column leaves the rows in their source order.
        return false;
    }
}
