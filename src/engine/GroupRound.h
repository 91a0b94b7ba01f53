#pragma once

// Listening: groups without a window: the group drawn for a level, the
// judging of a typed group position by position with its box moves, and the
// climb from groups of three letters to groups of ten.

#include "engine/Grade.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class BoxScheduler;
class RandomSource;

inline constexpr int kFirstLevel = 3;
inline constexpr int kLastLevel = 10;
inline constexpr int kPerfectGroupsPerLevel = 5;

// Every position the learner left untyped reads as this filler.
inline constexpr char32_t kUntyped = U'_';

// One position of a judged group.
struct JudgedPosition {
    char32_t shown; // what was typed, "a" to "z" as "A" to "Z"; the filler when nothing was
    char right;     // the letter of the group at this position
    bool isRight;
};

class GroupRound
{
public:
    // A new group of `length` letters, drawn one after another by the box
    // weights (see BoxScheduler::drawGroup).
    void draw(BoxScheduler& boxes, RandomSource& random, int length);

    // The letters of the group, in the order they are spelled.
    const std::string& letters() const { return m_letters; }

    // Judges what the learner typed, one character a position; characters
    // beyond the group are ignored. Every position moves the boxes: a right
    // letter up, and for a wrong one first the typed letter (when it is
    // practised) and then the right one down.
    std::vector<JudgedPosition> judge(BoxScheduler& boxes, std::u32string_view typed) const;

private:
    std::string m_letters;
};

// The answer slot of a group's first letter: the group sits in the middle of
// the row of eleven, and slot 0 is never used.
int firstSlotOfGroup(int length);

// The level a learner has reached in one run of groups, and the perfect
// groups counted towards the next.
class GroupLevels
{
public:
    enum class Step { NextGroup, LevelUp, Finished };

    // A new run of groups: level 3, nothing counted.
    void restart();
    // A judged group. The fifth perfect group at a level offers a level-up,
    // or at the highest level ends the run; the count then starts again. A
    // group that is not perfect leaves the count as it is, so the five need
    // not follow one another.
    Step countGroup(bool perfect);
    // The level-up that countGroup offered, taken.
    void raise();

    int level() const { return m_level; }
    int perfectGroups() const { return m_perfectGroups; }

    // The band a level is shown in: it rises from Poor at level 3 to Best at
    // 10, as a grade does.
    static GradeBand bandOf(int level);

private:
    int m_level = kFirstLevel;
    int m_perfectGroups = 0;
};

} // namespace engine
