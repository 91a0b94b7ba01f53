#pragma once

// The box table kept whole: every item of the pool in exactly one box, and
// nothing else in any box, whatever arrived late or out of turn.

#include "engine/BoxScheduler.h"

#include <QString>

#include <array>
#include <string>

// Empty when the boxes are whole; otherwise what is wrong with them.
inline QString boxesBroken(const engine::BoxScheduler& boxes)
{
    const std::string pool = boxes.pool();
    std::string seen;
    for (int b = engine::kFirstBox; b <= engine::kLastBox; ++b) {
        const int count = boxes.boxCount(b);
        const std::string letters = boxes.lettersInBox(b);
        if (count < 0 || count > boxes.itemCount() || int(letters.size()) != count)
            return QStringLiteral("box %1 counts %2 and holds \"%3\"")
                .arg(b)
                .arg(count)
                .arg(QString::fromStdString(letters));
        for (std::size_t p = 0; p < letters.size(); ++p) {
            const char letter = letters[p];
            if (pool.find(letter) == std::string::npos || seen.find(letter) != std::string::npos)
                return QStringLiteral("box %1 position %2 holds %3").arg(b).arg(p + 1).arg(letter);
            seen += letter;
        }
    }
    if (int(seen.size()) != boxes.itemCount())
        return QStringLiteral("%1 items in the boxes, %2 in the pool")
            .arg(seen.size())
            .arg(boxes.itemCount());
    return {};
}

// How many items each box holds, box 0 first.
inline std::array<int, engine::kLastBox + 1> boxCounts(const engine::BoxScheduler& boxes)
{
    std::array<int, engine::kLastBox + 1> counts{};
    for (int b = engine::kFirstBox; b <= engine::kLastBox; ++b)
        counts[std::size_t(b)] = boxes.boxCount(b);
    return counts;
}
