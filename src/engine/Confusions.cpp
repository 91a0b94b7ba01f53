/*
 * Counts misses per heard letter or digit in fixed tables indexed by indexOf. The tables are a
 * grid of what was given for each heard row, with one extra column for anything outside the pool,
 * plus per-row Reading verdicts, per-row miss totals and an overall total. Live answers and
 * restored counts feed the same tables, and the restored ones are capped at the largest int.
 * answerCounts and readingCounts flatten the tables so they can be kept, and rows sorts them by
 * misses. lettersToPractise builds its string from rows.
 */
#include "engine/Confusions.h"

#include "engine/AsciiCase.h"

#include <algorithm>
#include <climits>

namespace engine
{

namespace
{

constexpr int kLetters = 26;
// This is the extra column of each given row, one past the last digit; characterAt turns it back
// into kNoLetter because it lies outside 0 to 35.
constexpr int kNoLetterColumn = kCharacterCount;

int columnOf(char32_t given)
{
    const int index = Confusions::indexOf(given);
    // Anything not a letter or digit, such as the filler of an untyped group position, lands in
    // the shared extra column.
    return index >= 0 ? index : kNoLetterColumn;
}

// Adds without passing the largest int.
void addCapped(int& total, int more)
{
    // Compares against the room left rather than adding first, so the sum cannot overflow: a total
    // of INT_MAX - 2 plus 5 gives INT_MAX. Callers only pass amounts above zero.
    total = more > INT_MAX - total ? INT_MAX : total + more;
}

} // namespace

int Confusions::indexOf(char32_t c)
{
    // Both cases share a row, so "q" and "Q" are the same place; digits follow the letters, so "7"
    // sits at 26 + 7 = 33.
    if (c >= U'a' && c <= U'z')
        return static_cast<int>(c - U'a');
    if (c >= U'A' && c <= U'Z')
        return static_cast<int>(c - U'A');
    if (c >= U'0' && c <= U'9')
        return kLetters + static_cast<int>(c - U'0');
    return -1;
}

char Confusions::characterAt(int index)
{
    if (index >= 0 && index < kLetters)
        return static_cast<char>('A' + index);
    if (index >= kLetters && index < kCharacterCount)
        return static_cast<char>('0' + index - kLetters);
    return kNoLetter;
}

void Confusions::countAnswer(char32_t heard, char32_t given)
{
    const int row = indexOf(heard);
    if (row < 0)
        return;
    const int column = columnOf(given);
    if (column == row)
        return;
    // Each miss raises three counts together, so a row's misses are the sum of its given cells and
    // its wrong readings.
    ++m_given[row][column];
    ++m_misses[row];
    ++m_totalMisses;
}

void Confusions::countReading(char32_t letter, bool right)
{
    const int row = indexOf(letter);
    if (row < 0)
        return;
    if (right) {
        ++m_readRight[row];
        return;
    }
    ++m_readWrong[row];
    ++m_misses[row];
    ++m_totalMisses;
}

std::vector<Confusions::AnswerCount> Confusions::answerCounts() const
{
    std::vector<AnswerCount> counts;
    // The column loop runs up to and including the extra column, which comes out as kNoLetter.
    for (int row = 0; row < kCharacterCount; ++row)
        for (int column = 0; column <= kNoLetterColumn; ++column)
            if (m_given[row][column] > 0)
                counts.push_back({characterAt(row), characterAt(column), m_given[row][column]});
    return counts;
}

std::vector<Confusions::ReadingCount> Confusions::readingCounts() const
{
    std::vector<ReadingCount> counts;
    for (int row = 0; row < kCharacterCount; ++row)
        if (m_readRight[row] > 0 || m_readWrong[row] > 0)
            counts.push_back({characterAt(row), m_readRight[row], m_readWrong[row]});
    return counts;
}

void Confusions::addAnswerCount(char32_t heard, char32_t given, int times)
{
    const int row = indexOf(heard);
    if (row < 0 || times < 1)
        return;
    const int column = columnOf(given);
    if (column == row)
        return;
    addCapped(m_given[row][column], times);
    addCapped(m_misses[row], times);
    addCapped(m_totalMisses, times);
}

void Confusions::addReadingCount(char32_t letter, int right, int wrong)
{
    const int row = indexOf(letter);
    if (row < 0)
        return;
    if (right > 0)
        addCapped(m_readRight[row], right);
    if (wrong > 0) {
        addCapped(m_readWrong[row], wrong);
        addCapped(m_misses[row], wrong);
        addCapped(m_totalMisses, wrong);
    }
}

int Confusions::misses(char32_t heard) const
{
    const int row = indexOf(heard);
    return row < 0 ? 0 : m_misses[row];
}

int Confusions::timesGiven(char32_t heard, char32_t given) const
{
    const int row = indexOf(heard);
    if (row < 0)
        return 0;
    // Only kNoLetter itself reads the extra column; any other character outside the pool gives 0,
    // although countAnswer files such characters there.
    const int column = given == static_cast<char32_t>(kNoLetter) ? kNoLetterColumn : indexOf(given);
    return column < 0 ? 0 : m_given[row][column];
}

int Confusions::readRight(char32_t letter) const
{
    const int row = indexOf(letter);
    return row < 0 ? 0 : m_readRight[row];
}

int Confusions::readWrong(char32_t letter) const
{
    const int row = indexOf(letter);
    return row < 0 ? 0 : m_readWrong[row];
}

std::vector<Confusions::Row> Confusions::rows() const
{
    std::vector<Row> missed;
    for (int row = 0; row < kCharacterCount; ++row) {
        if (m_misses[row] == 0)
            continue;
        // A row missed only in Reading gets an empty given list.
        Row r{characterAt(row), m_misses[row], {}, m_readRight[row], m_readWrong[row]};
        for (int column = 0; column <= kNoLetterColumn; ++column)
            if (m_given[row][column] > 0)
                r.given.push_back({characterAt(column), m_given[row][column]});
        // Stable: equal counts keep the order of the table, A to Z, 0 to 9.
        std::stable_sort(r.given.begin(), r.given.end(),
                         [](const Given& a, const Given& b) { return a.count > b.count; });
        missed.push_back(std::move(r));
    }
    std::stable_sort(missed.begin(), missed.end(),
                     [](const Row& a, const Row& b) { return a.misses > b.misses; });
    return missed;
}

std::string Confusions::lettersToPractise(std::size_t most) const
{
    std::string letters;
    // Skips kNoLetter and any letter already taken, so a letter seen again in a later row adds
    // nothing.
    auto take = [&](char c) {
        if (letters.size() < most && c != kNoLetter &&
            letters.find(asciiLower(c)) == std::string::npos)
            letters += asciiLower(c);
    };
    // With rows B (given D, then P) and D (given B), and most 8, the result is "bdp".
    for (const Row& row : rows()) {
        take(row.heard);
        for (const Given& given : row.given)
            take(given.letter);
        // take already refuses letters beyond most; this check only stops the walk over the
        // remaining rows.
        if (letters.size() >= most)
            break;
    }
    return letters;
}

} // namespace engine
