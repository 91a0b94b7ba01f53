/*
 * Judges a drawn group position by position and keeps the level a run of groups has reached. draw
 * must come before judge, which reads the stored letters, moves the boxes for every position and
 * fills a short answer with kUntyped. GroupLevels only counts and reports; a LevelUp step changes
 * the level only once the caller calls raise.
 */
#include "engine/GroupRound.h"

#include "engine/AsciiCase.h"
#include "engine/BoxScheduler.h"

#include <algorithm>

namespace engine
{

namespace
{

// Only ASCII can be a letter of the pool; any other character moves nothing.
void moveTyped(BoxScheduler& boxes, char32_t typed, Verdict verdict)
{
    // The typed character goes to moveLetter in the case it was typed, and the untyped filler,
    // being ASCII, is passed on too.
    if (typed < 0x80)
        boxes.moveLetter(std::string(1, static_cast<char>(typed)), verdict);
}

} // namespace

void GroupRound::draw(BoxScheduler& boxes, RandomSource& random, int length)
{
    m_letters = boxes.drawGroup(random, length);
}

std::vector<JudgedPosition> GroupRound::judge(BoxScheduler& boxes, std::u32string_view typed) const
{
    std::vector<JudgedPosition> judged;
    judged.reserve(m_letters.size());
    for (std::size_t i = 0; i < m_letters.size(); ++i) {
        // A shorter answer leaves the remaining positions as the filler, which never equals a
        // group letter.
        const char32_t given = i < typed.size() ? typed[i] : kUntyped;
        const char right = m_letters[i];
        const char32_t shown = asciiUpper(given);
        // The group holds "A" to "Z" and digits: case does not count.
        const bool isRight = shown == static_cast<char32_t>(right);
        judged.push_back({shown, right, isRight});
        if (isRight) {
            moveTyped(boxes, given, Verdict::Right);
        } else {
            // The typed letter drops when it is practised, and then the right one.
            moveTyped(boxes, given, Verdict::Wrong);
            boxes.moveLetter(std::string(1, right), Verdict::Wrong);
        }
    }
    return judged;
}

// For example, length 5 starts at slot 3 and fills slots 3 to 7, and length 10 starts at slot 1
// and fills slots 1 to 10.
int firstSlotOfGroup(int length)
{
    if (length <= 4)
        return 4;
    if (length <= 6)
        return 3;
    if (length <= 8)
        return 2;
    return 1;
}

void GroupLevels::restart()
{
    m_level = kFirstLevel;
    m_perfectGroups = 0;
}

GroupLevels::Step GroupLevels::countGroup(bool perfect)
{
    if (perfect)
        ++m_perfectGroups;
    if (m_perfectGroups < kPerfectGroupsPerLevel)
        return Step::NextGroup;
    // The count restarts on LevelUp and on Finished alike, whether or not the caller then raises.
    m_perfectGroups = 0;
    return m_level < kLastLevel ? Step::LevelUp : Step::Finished;
}

GradeBand GroupLevels::bandOf(int level)
{
    if (level <= 3)
        return GradeBand::Poor;
    if (level <= 5)
        return GradeBand::Weak;
    if (level <= 7)
        return GradeBand::Middling;
    if (level <= 9)
        return GradeBand::Good;
    return GradeBand::Best;
}

void GroupLevels::raise()
{
    m_level = std::min(m_level + 1, kLastLevel);
}

} // namespace engine
