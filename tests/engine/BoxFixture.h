#pragma once

// Builds box tables for the scheduler tests and prints them back, in a short
// text form: boxes 0 to 5 separated by "|", each a list of item numbers in
// their order in the box, e.g. "7 9 4||||1|". An item's number is its place in
// the full pool: 1 is A, 26 is Z, 27 is "0" and 36 is "9". A pool built from
// some of the letters numbers them in the same order, so A to E of a pool
// "abcde" are 1 to 5 either way.

#include "engine/AsciiCase.h"
#include "engine/BoxScheduler.h"
#include "support/ScriptedRandom.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <string>

namespace fixture
{

inline constexpr const char* kFullSet = "abcdefghijklmnopqrstuvwxyz0123456789";
inline constexpr int kFullSetSize = 36;

// Weights under which every item, wherever it stands, is as likely as any
// other: any place can then be drawn.
inline constexpr engine::BoxWeights kEvenWeights{1, 1, 1, 1, 1, 1};

inline char letterOf(int number)
{
    return (number >= 1 && number <= kFullSetSize) ? kFullSet[number - 1] : '?';
}

inline int numberOf(char letter)
{
    const QString set = QString::fromLatin1(kFullSet);
    return int(set.indexOf(QChar::fromLatin1(letter), 0, Qt::CaseInsensitive)) + 1;
}

// Puts the items of a layout in their boxes, each at the end of its box in
// the order listed. Items of the pool that the layout leaves out stay in box
// 0, ahead of any listed there.
inline void arrange(engine::BoxScheduler& s, const QString& layout)
{
    const QStringList boxes = layout.split('|');
    for (int b = 0; b < boxes.size() && b <= engine::kLastBox; ++b) {
        for (const QString& item : boxes[b].split(' ', Qt::SkipEmptyParts))
            s.placeInBox(std::string(1, letterOf(item.toInt())), b);
    }
}

// A pool of exactly the items a layout lists, in their boxes.
inline engine::BoxScheduler withBoxes(const QString& layout,
                                      const engine::BoxWeights& weights = engine::kListeningWeights)
{
    std::string set;
    for (const QString& item : QString(layout).replace('|', ' ').split(' ', Qt::SkipEmptyParts))
        set += letterOf(item.toInt());
    engine::BoxScheduler s;
    s.buildPool(set);
    arrange(s, layout);
    s.setWeights(weights);
    return s;
}

inline QString describe(const engine::BoxScheduler& s)
{
    QStringList boxes;
    for (int b = 0; b <= engine::kLastBox; ++b) {
        QStringList items;
        for (char letter : s.lettersInBox(b))
            items << QString::number(numberOf(letter));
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
        total += s.boxCount(b);
    return total;
}

// Draws the item at a position (from 1) of a box, as a mode's draw does, with
// values aimed at it through the scheduler's own weights; the retry against
// the item asked last lands on it again. False when the weights leave the
// place out of reach, or the draw did not land there.
inline bool drawAt(engine::BoxScheduler& s, int box, int position)
{
    // The draw's rule: r is the integer part of u × total, and the box is the
    // lowest whose running sum of shares exceeds r, box 5 when none does.
    double shares[engine::kLastBox + 1];
    double total = 0;
    for (int b = 0; b <= engine::kLastBox; ++b) {
        shares[b] = s.boxCount(b) * s.weights()[b];
        total += shares[b];
    }
    double before = 0;
    for (int b = 0; b < box; ++b)
        before += shares[b];
    const double r = std::ceil(before);
    const double limit = box < engine::kLastBox ? before + shares[box] : total;
    if (total > 0 && r >= limit)
        return false;
    const double u = total > 0 ? (r + std::min(r + 1, total)) / 2 / total : 0;
    const int count = s.boxCount(box);
    const double uPosition = count > 0 ? (position - 0.5) / count : 0.5;

    ScriptedRandom random({u, uPosition});
    s.drawItem(random);
    return s.currentBox() == box && s.currentPosition() == position;
}

// Draws the item of a number, wherever it stands, so that it is the one
// asked last.
inline bool ask(engine::BoxScheduler& s, int number)
{
    const char letter = letterOf(number);
    const int box = s.boxOf(std::string(1, letter));
    if (box < 0)
        return false;
    const std::string letters = s.lettersInBox(box);
    const auto at = letters.find(engine::asciiUpper(letter));
    return at != std::string::npos && drawAt(s, box, int(at) + 1);
}

} // namespace fixture
