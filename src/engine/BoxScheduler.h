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

inline constexpr int kVerdictRight = 1;
inline constexpr int kVerdictWrong = -2;

// Where an item that was not judged before goes by its first verdict: a new
// letter answered right starts well above the weakest box, one answered wrong
// just above it.
inline constexpr int kNewRightBox = 3;
inline constexpr int kNewWrongBox = 2;

// Draw weights of boxes 0 to 5, one row per mode.
using BoxWeights = std::array<double, kLastBox + 1>;
inline constexpr BoxWeights kListeningWeights{6, 10, 8, 4, 0.5, 0.05};
inline constexpr BoxWeights kReadingWeights{6, 10, 8, 4, 0.5, 0.05};
inline constexpr BoxWeights kGroupsWeights{6, 9, 7, 3, 0.5, 0.05};

// The item table and the six boxes, owned by the main window for the whole
// run. The tables keep their fixed sizes so that the gap-closing shift may
// read one entry past a box's last item.
struct BoxScheduler {
    // Item table, items 1 to N.
    std::array<std::string, kItemSlots> strLetter{}; // "A" to "Z", "0" to "9"
    std::array<std::string, kItemSlots> strWav{};    // "A.wav"
    int N = 0;

    // Box table: intBoxItem[b][p] is the item at position p (1 to count) of box b.
    std::array<int, kBoxSlots> intBoxCount{};
    std::array<std::array<int, kPositionSlots>, kBoxSlots> intBoxItem{};
    std::array<double, kBoxSlots> dblBoxWeight{};

    // The item being asked, and the one asked before it (-1 for none).
    int intCurBox = 0;
    int intCurPos = 0;
    int intLastItem = -1;

    // Numbers the items A to Z, then 0 to 9, each if it is in the set, and
    // puts them all in box 0 in that order.
    void BuildPool(std::string_view strSet);

    void setWeights(const BoxWeights& weights);

    // Draws the current item by the box weights, drawing once more when it
    // repeats intLastItem. Changes no box.
    void PickItem(RandomSource& random);

    // A judged answer (kVerdictRight or kVerdictWrong): the current item
    // moves by the verdict, then the letter given in its place, when there is
    // one, by the same verdict. The call returns; what follows is the mode's.
    void judge(int verdict, std::string_view confused = {});

    // Moves the item carrying the letter (any case) by the verdict; a letter
    // that no item carries changes nothing.
    void moveLetter(std::string_view letter, int verdict);

    // The box an item in box `from` goes to by the verdict.
    static int targetBox(int from, int verdict);

    // The current item's index, or 0 when intCurBox/intCurPos point outside
    // the table.
    int currentItem() const;
    const std::string& currentLetter() const { return strLetter[currentItem()]; }
    const std::string& currentWav() const { return strWav[currentItem()]; }

private:
    void moveCurrentItem(int verdict);
    void moveFrom(int box, int position, int verdict);
    void drawOnce(RandomSource& random);
};

} // namespace engine
