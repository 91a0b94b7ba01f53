#include "engine/BoxScheduler.h"

#include "engine/AsciiCase.h"
#include "engine/RandomSource.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{

bool containsIgnoringAsciiCase(std::string_view text, char c)
{
    for (char t : text) {
        if (asciiUpper(t) == asciiUpper(c))
            return true;
    }
    return false;
}

} // namespace

void BoxScheduler::buildPool(std::string_view practiceSet)
{
    m_boxCounts.fill(0);

    // Every character is written to the next free slot and kept only if it
    // is in the set; otherwise the next character overwrites it.
    int a = 1;
    auto take = [&](char c) {
        m_letters[a] = std::string(1, c);
        m_boxItems[0][a] = a;
        if (containsIgnoringAsciiCase(practiceSet, c))
            ++a;
    };
    for (char c = 'A'; c <= 'Z'; ++c)
        take(c);
    for (char c = '0'; c <= '9'; ++c)
        take(c);

    m_itemCount = a - 1;
    m_boxCounts[0] = m_itemCount;
}

void BoxScheduler::setWeights(const BoxWeights& weights)
{
    m_weights = weights;
}

void BoxScheduler::drawOnce(RandomSource& random)
{
    std::array<double, kLastBox + 1> share{};
    double total = 0;
    for (int b = kFirstBox; b <= kLastBox; ++b) {
        share[b] = m_boxCounts[b] * m_weights[b];
        total += share[b];
    }

    const double r = std::floor(random.uniform() * total);

    // The lowest box whose running sum exceeds r; box 5 when none does,
    // which also covers a total below 1.
    m_currentBox = kLastBox;
    for (int b = kLastBox - 1; b >= kFirstBox; --b) {
        double runningSum = 0;
        for (int k = kFirstBox; k <= b; ++k)
            runningSum += share[k];
        if (r < runningSum)
            m_currentBox = b;
    }

    m_currentPosition = static_cast<int>(random.uniform() * m_boxCounts[m_currentBox]) + 1;
}

void BoxScheduler::pickAndRecord(RandomSource& random)
{
    const int askedLast = m_lastItem;
    drawOnce(random);
    // One retry only, so a pool of one item can still follow itself.
    if (m_boxItems[m_currentBox][m_currentPosition] == askedLast)
        drawOnce(random);
    m_lastItem = currentItem();
}

void BoxScheduler::drawItem(RandomSource& random)
{
    random.reseed();
    pickAndRecord(random);
}

std::string BoxScheduler::drawGroup(RandomSource& random, int count)
{
    random.reseed(); // once a group, not once a letter
    std::string group;
    for (int i = 0; i < count; ++i) {
        pickAndRecord(random);
        group += currentLetter();
    }
    return group;
}

int BoxScheduler::targetBox(int from, Verdict verdict)
{
    constexpr int kClimb = 1;
    constexpr int kDrop = 2;
    constexpr int kNewRightBox = 3;
    constexpr int kNewWrongBox = 2;

    int target = 0;
    if (from > kFirstBox)
        target = verdict == Verdict::Right ? from + kClimb : from - kDrop;
    else
        target = verdict == Verdict::Right ? kNewRightBox : kNewWrongBox;
    return std::clamp(target, kFirstBox + 1, kLastBox);
}

void BoxScheduler::moveTo(int box, int position, int target)
{
    const int item = m_boxItems[box][position];
    // The later items close the gap; the last one takes the entry after it,
    // which holds no item.
    for (int i = position; i <= m_boxCounts[box]; ++i)
        m_boxItems[box][i] = m_boxItems[box][i + 1];
    m_boxCounts[box] -= 1;

    m_boxCounts[target] += 1;
    m_boxItems[target][m_boxCounts[target]] = item;
}

void BoxScheduler::moveFrom(int box, int position, Verdict verdict)
{
    const int target = targetBox(box, verdict);
    if (target != box)
        moveTo(box, position, target);
}

void BoxScheduler::moveCurrentItem(Verdict verdict)
{
    // A verdict can arrive late, after a new mode start rebuilt the pool
    // under the item it was meant for; the position may then lie past the
    // box's end, and moving it would duplicate or lose items.
    if (m_currentPosition < 1 || m_currentPosition > m_boxCounts[m_currentBox])
        return;
    moveFrom(m_currentBox, m_currentPosition, verdict);
}

bool BoxScheduler::find(std::string_view letter, int& box, int& position) const
{
    for (int b = kFirstBox; b <= kLastBox; ++b) {
        for (int p = 1; p <= m_boxCounts[b]; ++p) {
            if (equalsIgnoringAsciiCase(m_letters[m_boxItems[b][p]], letter)) {
                box = b;
                position = p;
                return true;
            }
        }
    }
    return false;
}

void BoxScheduler::moveLetter(std::string_view letter, Verdict verdict)
{
    int box = 0;
    int position = 0;
    if (find(letter, box, position))
        moveFrom(box, position, verdict);
}

void BoxScheduler::placeInBox(std::string_view letter, int box)
{
    int from = 0;
    int position = 0;
    if (box >= kFirstBox && box <= kLastBox && find(letter, from, position))
        moveTo(from, position, box);
}

void BoxScheduler::judge(Verdict verdict, std::string_view confused)
{
    moveCurrentItem(verdict);
    if (!confused.empty())
        moveLetter(confused, verdict);
}

std::string BoxScheduler::pool() const
{
    std::string letters;
    for (int item = 1; item <= m_itemCount; ++item)
        letters += m_letters[item];
    return letters;
}

int BoxScheduler::boxCount(int box) const
{
    return (box >= kFirstBox && box <= kLastBox) ? m_boxCounts[box] : 0;
}

std::string BoxScheduler::lettersInBox(int box) const
{
    std::string letters;
    for (int p = 1; p <= boxCount(box); ++p)
        letters += m_letters[m_boxItems[box][p]];
    return letters;
}

int BoxScheduler::boxOf(std::string_view letter) const
{
    int box = 0;
    int position = 0;
    return find(letter, box, position) ? box : -1;
}

const std::string& BoxScheduler::lastLetter() const
{
    static const std::string none;
    return (m_lastItem >= 1 && m_lastItem <= m_itemCount) ? m_letters[m_lastItem] : none;
}

int BoxScheduler::currentItem() const
{
    if (m_currentBox < 0 || m_currentBox >= kBoxSlots || m_currentPosition < 0 ||
        m_currentPosition >= kPositionSlots)
        return 0;
    const int item = m_boxItems[m_currentBox][m_currentPosition];
    return (item >= 0 && item < kItemSlots) ? item : 0;
}

} // namespace engine
