#include "engine/Spelling.h"

#include "engine/GroupRound.h"

#include <algorithm>

namespace engine
{

namespace
{

bool isSpace(char32_t c)
{
    return c == U' ' || c == U'\t';
}

bool isLetterOrDigit(char32_t c)
{
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9');
}

// The word said for a character that is spelled by a word; empty for any other.
std::string_view wordFor(char32_t c)
{
    switch (c) {
    case U'@':
        return kWordAt;
    case U'.':
        return kWordDot;
    case U'-':
        return kWordDash;
    case U'_':
        return kWordUnderscore;
    default:
        return {};
    }
}

bool isJudged(char32_t c)
{
    return isLetterOrDigit(c) || !wordFor(c).empty();
}

char32_t asciiUpper(char32_t c)
{
    return (c >= U'a' && c <= U'z') ? c - U'a' + U'A' : c;
}

// An ASCII character that an item leaves out: an answer ignores it too.
// Characters beyond ASCII are not among them, so that they show as typed.
bool isLeftOutOfAnswer(char32_t c)
{
    return isSpace(c) || (c < 0x80 && !isJudged(c));
}

SpokenToken letterToken(char c)
{
    return {SpokenToken::Kind::LetterOrDigit, std::string(1, c)};
}

} // namespace

Spelling::Spelling(std::string_view item)
{
    // The item as said: the judged characters with a mark where a pause
    // falls, so that runs are counted on what the listener hears.
    constexpr char kPauseMark = ' ';
    std::string said;
    bool spaceWaiting = false;
    for (const char c : item) {
        const auto code = static_cast<unsigned char>(c);
        if (isSpace(code)) {
            spaceWaiting = !said.empty();
        } else if (isJudged(code)) {
            if (spaceWaiting)
                said += kPauseMark;
            spaceWaiting = false;
            said += static_cast<char>(asciiUpper(code));
        }
    }

    for (std::size_t i = 0; i < said.size();) {
        const char c = said[i];
        if (c == kPauseMark) {
            m_spoken.push_back({SpokenToken::Kind::Pause, {}});
            ++i;
            continue;
        }
        m_judged += c;
        const std::string_view word = wordFor(static_cast<unsigned char>(c));
        if (!word.empty()) {
            m_spoken.push_back({SpokenToken::Kind::Word, std::string(word)});
            ++i;
            continue;
        }
        std::size_t run = 1;
        while (i + run < said.size() && said[i + run] == c)
            ++run;
        for (std::size_t pair = 0; pair < run / 2; ++pair) {
            m_spoken.push_back({SpokenToken::Kind::Word, std::string(kWordDouble)});
            m_spoken.push_back(letterToken(c));
        }
        if (run % 2 == 1)
            m_spoken.push_back(letterToken(c));
        m_judged.append(run - 1, c);
        i += run;
    }
}

JudgedSpelling Spelling::judge(std::u32string_view typed) const
{
    std::u32string answer;
    answer.reserve(typed.size());
    for (const char32_t c : typed) {
        if (!isLeftOutOfAnswer(c))
            answer += asciiUpper(c);
    }

    JudgedSpelling result{{}, true};
    const std::size_t count = std::max(m_judged.size(), answer.size());
    result.positions.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const bool missed = i >= answer.size();
        const char right = i < m_judged.size() ? m_judged[i] : '\0';
        const char32_t shown = missed ? kUntyped : answer[i];
        const bool isRight = !missed && right != '\0' && shown == static_cast<char32_t>(right);
        result.positions.push_back(
            {shown, right, isRight, missed, isLetterOrDigit(static_cast<unsigned char>(right))});
        result.perfect = result.perfect && isRight;
    }
    return result;
}

} // namespace engine
