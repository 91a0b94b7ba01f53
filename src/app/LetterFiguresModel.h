#pragma once

// The table of each letter on the Progress page: one row an item the learner
// has met, with its box, answers, percent right, median response time, when
// it was last seen and what it was most often heard as. A time above the
// learner's own median is marked in bold and in words ("1.52 s (slow)"),
// to the eye and to a screen reader alike, so that a letter answered right
// but slowly stands out.
//
// WeakestFirst sorts it by any column; by the percent right, the ties go to
// the slower letter first, so that its default order, ascending by percent
// right, puts the weakest letters first: the lowest percent right, then the
// slowest. Equal rows keep the order A to Z, 0 to 9.

#include "engine/Settings.h"
#include "progress/Figures.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include <optional>
#include <vector>

class LetterFiguresModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column {
        LetterColumn,
        BoxColumn,
        AnswersColumn,
        RightColumn,
        TimeColumn,
        LastSeenColumn,
        HeardAsColumn,
        ColumnCount
    };

    explicit LetterFiguresModel(QObject* parent = nullptr);

    // The items in the order A to Z, 0 to 9; the learner's own median marks
    // the slow ones.
    void setFigures(std::vector<progress::ItemFigures> items, std::optional<int> learnerMedianMs,
                    engine::Language language);
    const progress::ItemFigures& figuresAt(int row) const
    {
        return m_items[static_cast<std::size_t>(row)];
    }
    // Whether the row's median time is above the learner's own.
    bool isSlow(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QString shownText(int row, int column) const;
    QString spokenText(int row, int column) const;

    std::vector<progress::ItemFigures> m_items;
    std::optional<int> m_learnerMedianMs;
    engine::Language m_language = engine::Language::Czech;
};

class WeakestFirst : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit WeakestFirst(LetterFiguresModel* source, QObject* parent = nullptr);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    LetterFiguresModel* m_source;
};
