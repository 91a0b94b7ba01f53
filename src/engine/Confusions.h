#pragma once

// What the learner heard as what, in this run: for each letter or digit
// heard, how often each other character was given for it, and for Reading,
// how often it was read right and wrong. It lives as long as the program
// runs and no mode start clears it. Counting writes into fixed tables, so an
// answer being judged allocates nothing here.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace engine
{

// The characters a pool can hold: "A" to "Z", then "0" to "9".
inline constexpr int kCharacterCount = 36;
// What stands for anything given that is not a letter or digit, chiefly a
// position of a group left empty.
inline constexpr char kNoLetter = '_';
// "Practise these" takes at most this many letters.
inline constexpr std::size_t kMostToPractise = 8;

class Confusions
{
public:
    // One character given in place of a heard one, and how often.
    struct Given {
        char letter; // "A" to "Z", "0" to "9", or kNoLetter
        int count;
    };
    // One letter that was missed at least once.
    struct Row {
        char heard;
        int misses;               // everything given wrong for it, Reading's wrong readings too
        std::vector<Given> given; // most often first; equal counts in the order A to Z, 0 to 9
        int readRight;
        int readWrong;
    };

    // An answer to a heard letter, in Listening or in one position of a
    // group: a miss when what was given is not that letter (case does not
    // count), and nothing when it is. A heard character that no pool can
    // hold counts nothing.
    void countAnswer(char32_t heard, char32_t given);
    // A Reading verdict on a shown letter.
    void countReading(char32_t letter, bool right);

    // Every count, so that they can be kept between runs: what was given for
    // a heard letter (kNoLetter for what was not a letter or digit), and
    // Reading's verdicts on a letter. Only counts above zero, in the order A
    // to Z, 0 to 9.
    struct AnswerCount {
        char heard;
        char given;
        int times;
        bool operator==(const AnswerCount&) const = default;
    };
    struct ReadingCount {
        char letter;
        int right;
        int wrong;
        bool operator==(const ReadingCount&) const = default;
    };
    std::vector<AnswerCount> answerCounts() const;
    std::vector<ReadingCount> readingCounts() const;

    // Counts kept from earlier runs, added as if answered `times` times. A
    // heard character no pool holds, a letter given for itself and counts
    // below one add nothing, and a count stops at the largest int, so that a
    // damaged record cannot make the tables wrong.
    void addAnswerCount(char32_t heard, char32_t given, int times);
    void addReadingCount(char32_t letter, int right, int wrong);

    // Whether anything has been missed yet.
    bool isEmpty() const { return m_totalMisses == 0; }
    int misses(char32_t heard) const;
    // How often `given` was given for `heard`; kNoLetter reads what was not
    // a letter or digit.
    int timesGiven(char32_t heard, char32_t given) const;
    int readRight(char32_t letter) const;
    int readWrong(char32_t letter) const;

    // The letters missed, most missed first; equal counts in the order A to
    // Z, then 0 to 9.
    std::vector<Row> rows() const;

    // What "Practise these" puts into the own selection: the most missed
    // letters in that order, each followed by the letters given for it,
    // every letter once, at most `most` of them, lower case as the learner
    // would type them. Empty when nothing was missed.
    std::string lettersToPractise(std::size_t most = kMostToPractise) const;

    // The place of a letter or digit (either case) in the tables, or -1.
    static int indexOf(char32_t c);
    // The character at a place, upper case.
    static char characterAt(int index);

private:
    // Given columns: one a character, and one more for kNoLetter.
    std::array<std::array<int, kCharacterCount + 1>, kCharacterCount> m_given{};
    std::array<int, kCharacterCount> m_misses{};
    std::array<int, kCharacterCount> m_readRight{};
    std::array<int, kCharacterCount> m_readWrong{};
    int m_totalMisses = 0;
};

} // namespace engine
