#pragma once

// Builds box tables for the scheduler tests and prints them back, in a short
// text form: boxes 0 to 5 separated by "|", each a list of item numbers,
// e.g. "7 9 4||||1|". With the full pool, item 1 is A, 26 is Z, 27 is "0".

#include "engine/BoxScheduler.h"

#include <QString>
#include <QStringList>

namespace fixture
{

inline constexpr const char* kFullSet = "abcdefghijklmnopqrstuvwxyz0123456789";

inline engine::BoxScheduler withBoxes(const QString& layout,
                                      const engine::BoxWeights& weights = engine::kListeningWeights)
{
    engine::BoxScheduler s;
    s.buildPool(kFullSet);
    s.boxCounts.fill(0);
    const QStringList boxes = layout.split('|');
    for (int b = 0; b < boxes.size() && b <= engine::kLastBox; ++b) {
        const QStringList items = boxes[b].split(' ', Qt::SkipEmptyParts);
        for (const QString& item : items)
            s.boxItems[b][++s.boxCounts[b]] = item.toInt();
    }
    s.setWeights(weights);
    return s;
}

inline QString describe(const engine::BoxScheduler& s)
{
    QStringList boxes;
    for (int b = 0; b <= engine::kLastBox; ++b) {
        QStringList items;
        for (int p = 1; p <= s.boxCounts[b]; ++p)
            items << QString::number(s.boxItems[b][p]);
        boxes << items.join(' ');
    }
    return boxes.join('|');
}

// A layout written by hand, brought to the form describe() prints.
inline QString normal(const QString& written)
{
    return describe(withBoxes(written));
}

inline int totalCount(const engine::BoxScheduler& s)
{
    int total = 0;
    for (int b = 0; b <= engine::kLastBox; ++b)
        total += s.boxCounts[b];
    return total;
}

} // namespace fixture
