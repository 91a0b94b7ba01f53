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
    boxCounts.fill(0);

    // Every character is written to the next free slot and kept only if it
    // is in the set; otherwise the next character overwrites it.
    int a = 1;
    auto take = [&](char c) {
        letters[a] = std::string(1, c);
        boxItems[0][a] = a;
        if (containsIgnoringAsciiCase(practiceSet, c))
            ++a;
    };
    for (char c = 'A'; c <= 'Z'; ++c)
        take(c);
    for (char c = '0'; c <= '9'; ++c)
        take(c);

    itemCount = a - 1;
    boxCounts[0] = itemCount;
}

void BoxScheduler::setWeights(const BoxWeights& weights)
{
    for (int b = kFirstBox; b <= kLastBox; ++b)
        boxWeights[b] = weights[b];
}

void BoxScheduler::drawOnce(RandomSource& random)
{
    std::array<double, kLastBox + 1> share{};
    double total = 0;
    for (int b = kFirstBox; b <= kLastBox; ++b) {
        share[b] = boxCounts[b] * boxWeights[b];
        total += share[b];
    }

    const double r = std::floor(random.uniform() * total);

    // The lowest box whose running sum exceeds r; box 5 when none does,
    // which also covers a total below 1.
    currentBox = kLastBox;
    for (int b = kLastBox - 1; b >= kFirstBox; --b) {
        double runningSum = 0;
        for (int k = kFirstBox; k <= b; ++k)
            runningSum += share[k];
        if (r < runningSum)
            currentBox = b;
    }

    currentPosition = static_cast<int>(random.uniform() * boxCounts[currentBox]) + 1;
}

void BoxScheduler::pickAndRecord(RandomSource& random)
{
    const int askedLast = lastItem;
    drawOnce(random);
    // One retry only, so a pool of one item can still follow itself.
    if (boxItems[currentBox][currentPosition] == askedLast)
        drawOnce(random);
    lastItem = currentItem();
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

void BoxScheduler::moveFrom(int box, int position, Verdict verdict)
{
    const int target = targetBox(box, verdict);
    if (target == box)
        return;

    boxCounts[target] += 1;
    boxItems[target][boxCounts[target]] = boxItems[box][position];

    for (int i = position; i <= boxCounts[box]; ++i)
        boxItems[box][i] = boxItems[box][i + 1];
    boxCounts[box] -= 1;
}

void BoxScheduler::moveCurrentItem(Verdict verdict)
{
    // A verdict can arrive late, after a new mode start rebuilt the pool
    // under the item it was meant for; the position may then lie past the
    // box's end, and moving it would duplicate or lose items.
    if (currentPosition < 1 || currentPosition > boxCounts[currentBox])
        return;
    moveFrom(currentBox, currentPosition, verdict);
}

void BoxScheduler::moveLetter(std::string_view letter, Verdict verdict)
{
    for (int b = kFirstBox; b <= kLastBox; ++b) {
        for (int p = 1; p <= boxCounts[b]; ++p) {
            if (equalsIgnoringAsciiCase(letters[boxItems[b][p]], letter)) {
                moveFrom(b, p, verdict);
                return;
            }
        }
    }
}

void BoxScheduler::judge(Verdict verdict, std::string_view confused)
{
    moveCurrentItem(verdict);
    if (!confused.empty())
        moveLetter(confused, verdict);
}

int BoxScheduler::currentItem() const
{
    if (currentBox < 0 || currentBox >= kBoxSlots || currentPosition < 0 ||
        currentPosition >= kPositionSlots)
        return 0;
    const int item = boxItems[currentBox][currentPosition];
    return (item >= 0 && item < kItemSlots) ? item : 0;
}

} // namespace engine
