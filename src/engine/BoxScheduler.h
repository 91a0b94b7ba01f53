#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine
{

class RandomSource;

inline constexpr int kFirstBox = 0;        // items not judged since the pool was built
inline constexpr int kLastBox = 5;         // the best-known items
inline constexpr int kBoxSlots = 7;        // boxes 0 to 6; box 6 stays unused
inline constexpr int kPositionSlots = 101; // positions 0 to 100; position 0 stays unused
inline constexpr int kItemSlots = 101;     // items 0 to 100; item 0 stays unused
inline constexpr int kMaxItems = 36;       // A to Z and 0 to 9

// What the learner's answer, or their own reading, came to.
enum class Verdict { Right, Wrong };

// Draw weights of boxes 0 to 5, one row per mode.
using BoxWeights = std::array<double, kLastBox + 1>;
inline constexpr BoxWeights kListeningWeights{6, 10, 8, 4, 0.5, 0.05};
inline constexpr BoxWeights kReadingWeights{6, 10, 8, 4, 0.5, 0.05};
inline constexpr BoxWeights kGroupsWeights{6, 9, 7, 3, 0.5, 0.05};

// The item table and the six boxes, owned by the main window for the whole
// run. The tables keep their fixed sizes so that the gap-closing shift may
// read one entry past a box's last item.
struct BoxScheduler {
    // Item table, items 1 to itemCount.
    std::array<std::string, kItemSlots> letters{}; // "A" to "Z", "0" to "9"
    int itemCount = 0;

    // Box table: boxItems[b][p] is the item at position p (1 to count) of box b.
    std::array<int, kBoxSlots> boxCounts{};
    std::array<std::array<int, kPositionSlots>, kBoxSlots> boxItems{};
    std::array<double, kBoxSlots> boxWeights{};

    // The item being asked, and the one asked before it (-1 for none); both
    // are set by a draw.
    int currentBox = 0;
    int currentPosition = 0;
    int lastItem = -1;

    // Numbers the items A to Z, then 0 to 9, each if it is in the set, and
    // puts them all in box 0 in that order.
    void buildPool(std::string_view practiceSet);

    void setWeights(const BoxWeights& weights);

    // Draws the next item to ask: reseeds the source from the time of day,
    // draws by the box weights (once more when the draw repeats the item
    // asked last), and records the item as the one asked last. Changes no box.
    void drawItem(RandomSource& random);

    // The letters of a group of `count` items, drawn one after another as
    // drawItem draws, each recorded as asked last before the next is drawn;
    // the source is reseeded once for the whole group. The current item is
    // the group's last letter.
    std::string drawGroup(RandomSource& random, int count);

    // A judged answer: the current item moves by the verdict, then the letter
    // given in its place, when there is one, by the same verdict. The call
    // returns; what follows is the mode's.
    void judge(Verdict verdict, std::string_view confused = {});

    // Moves the item carrying the letter (any case) by the verdict; a letter
    // that no item carries changes nothing.
    void moveLetter(std::string_view letter, Verdict verdict);

    // The box an item in box `from` goes to by the verdict: a judged item
    // climbs one box when right and drops two when wrong, within boxes 1 to 5.
    // A new item answered right starts well above the weakest box, one
    // answered wrong just above it.
    static int targetBox(int from, Verdict verdict);

    // The current item's index, or 0 when currentBox/currentPosition point outside
    // the table.
    int currentItem() const;
    const std::string& currentLetter() const { return letters[currentItem()]; }

private:
    void moveCurrentItem(Verdict verdict);
    void moveFrom(int box, int position, Verdict verdict);
    void drawOnce(RandomSource& random);
    void pickAndRecord(RandomSource& random);
};

} // namespace engine
