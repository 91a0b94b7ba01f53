#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine
{

class RandomSource;

inline constexpr int kFirstBox = 0; // items not judged since the pool was built
inline constexpr int kLastBox = 5;  // the best-known items

// What the learner's answer, or their own reading, came to.
enum class Verdict { Right, Wrong };

// Draw weights of boxes 0 to 5, one row per mode that draws from the boxes.
// The weights belong to the mode: Reading asks one letter at a time, as
// Listening does, and weighs the boxes as Listening does, but keeps a row of
// its own so that tuning one mode leaves the others as they are.
using BoxWeights = std::array<double, kLastBox + 1>;
inline constexpr BoxWeights kListeningWeights{6, 10, 8, 4, 0.5, 0.05};
inline constexpr BoxWeights kReadingWeights = kListeningWeights;
inline constexpr BoxWeights kGroupsWeights{6, 9, 7, 3, 0.5, 0.05};

// The pool of items and the six boxes, owned by the main window for the
// whole run. Each item carries one letter or digit, "A" to "Z" or "0" to "9";
// letters are compared whatever their case.
class BoxScheduler
{
public:
    // Numbers the items A to Z, then 0 to 9, each if it is in the set, and
    // puts them all in box 0 in that order.
    void buildPool(std::string_view practiceSet);

    void setWeights(const BoxWeights& weights);
    const BoxWeights& weights() const { return m_weights; }

    // Draws the next item to ask: reseeds the source from the time of day,
    // draws by the box weights (once more when the draw repeats the item
    // asked last), and records the item as the one asked last. Changes no box.
    void drawItem(RandomSource& random);

    // The letters of a group of `count` items, drawn one after another as
    // drawItem draws, each recorded as asked last before the next is drawn;
    // the source is reseeded once for the whole group. The current item is
    // the group's last letter.
    std::string drawGroup(RandomSource& random, int count);

    // No item counts as asked last, so the next draw may give any item.
    void forgetLastItem() { m_lastItem = kNoItem; }

    // A judged answer: the current item moves by the verdict, then the letter
    // given in its place, when there is one, by the same verdict. The call
    // returns; what follows is the mode's.
    void judge(Verdict verdict, std::string_view confused = {});

    // Moves the item carrying the letter by the verdict; a letter that no
    // item carries changes nothing.
    void moveLetter(std::string_view letter, Verdict verdict);

    // Puts the item carrying the letter at the end of the box, as if it had
    // arrived there last: to set boxes up as they were. A letter that no item
    // carries, or a box outside 0 to 5, changes nothing.
    void placeInBox(std::string_view letter, int box);

    // The box an item in box `from` goes to by the verdict: a judged item
    // climbs one box when right and drops two when wrong, within boxes 1 to 5.
    // A new item answered right starts well above the weakest box, one
    // answered wrong just above it.
    static int targetBox(int from, Verdict verdict);

    // The letters of the pool in item order: "ABK7".
    std::string pool() const;
    int itemCount() const { return m_itemCount; }

    // The number of items in a box, 0 for a box outside 0 to 5.
    int boxCount(int box) const;
    // The letters of a box in their order there, the first to arrive first.
    std::string lettersInBox(int box) const;
    // The box of the item carrying the letter, or -1 when none carries it.
    int boxOf(std::string_view letter) const;

    // Where the item asked stands: its box, and its position there counted
    // from 1. Both are set by a draw, and a judgement leaves them as they are.
    int currentBox() const { return m_currentBox; }
    int currentPosition() const { return m_currentPosition; }
    // The letter at that place; empty when the place holds no item.
    const std::string& currentLetter() const { return m_letters[currentItem()]; }
    // The letter of the item asked last; empty when none is.
    const std::string& lastLetter() const;

private:
    // The tables are 1-based and keep fixed sizes: the gap-closing shift of
    // a move reads one entry past a box's last item, and the current place,
    // once the items around it have moved, reads whatever entry lies there.
    static constexpr int kBoxSlots = kLastBox + 2;
    static constexpr int kPositionSlots = 101;
    static constexpr int kItemSlots = 101;
    static constexpr int kNoItem = -1;

    int currentItem() const;
    bool find(std::string_view letter, int& box, int& position) const;
    void moveCurrentItem(Verdict verdict);
    void moveFrom(int box, int position, Verdict verdict);
    void moveTo(int box, int position, int target);
    void drawOnce(RandomSource& random);
    void pickAndRecord(RandomSource& random);

    // Item table, items 1 to m_itemCount.
    std::array<std::string, kItemSlots> m_letters{};
    int m_itemCount = 0;

    // Box table: m_boxItems[b][p] is the item at position p (1 to count) of box b.
    std::array<int, kBoxSlots> m_boxCounts{};
    std::array<std::array<int, kPositionSlots>, kBoxSlots> m_boxItems{};
    BoxWeights m_weights{};

    int m_currentBox = 0;
    int m_currentPosition = 0;
    int m_lastItem = kNoItem;
};

} // namespace engine
