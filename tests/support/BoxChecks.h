#pragma once

// The box table kept whole: every item of the pool in exactly one box, and
// nothing else in any box, whatever arrived late or out of turn.

#include "engine/BoxScheduler.h"

#include <QString>

#include <vector>

// Empty when the boxes are whole; otherwise what is wrong with them.
inline QString boxesBroken(const engine::BoxScheduler& boxes)
{
    std::vector<int> seen(std::size_t(engine::kItemSlots), 0);
    int total = 0;
    for (int b = engine::kFirstBox; b <= engine::kLastBox; ++b) {
        const int count = boxes.boxCounts[b];
        if (count < 0 || count > boxes.itemCount)
            return QStringLiteral("box %1 counts %2").arg(b).arg(count);
        for (int p = 1; p <= count; ++p) {
            const int item = boxes.boxItems[b][p];
            if (item < 1 || item > boxes.itemCount || ++seen[std::size_t(item)] > 1)
                return QStringLiteral("box %1 position %2 holds item %3").arg(b).arg(p).arg(item);
        }
        total += count;
    }
    if (total != boxes.itemCount)
        return QStringLiteral("%1 items in the boxes, %2 in the pool")
            .arg(total)
            .arg(boxes.itemCount);
    return {};
}
