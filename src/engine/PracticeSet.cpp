#include "engine/PracticeSet.h"

#include "engine/AsciiCase.h"

namespace engine
{

namespace
{

bool isLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

} // namespace

ComposedSet composeSet(const MenuOptions& options)
{
    ComposedSet result;
    result.ownLetters = options.ownLetters;

    if (options.ownSelection && !options.ownLetters.empty()) {
        // Only ASCII letters and digits survive the filter, so ASCII case
        // folding is enough; bytes of multibyte characters are left alone and
        // then dropped.
        for (char c : options.ownLetters) {
            c = asciiLower(c);
            if (isLetterOrDigit(c))
                result.practiceSet += c;
        }
        result.ownLetters = result.practiceSet;
    }

    if (options.numbers)
        result.practiceSet += kDigits;

    if (!options.letters)
        return result;

    if (options.problemLettersOnly) {
        if (options.aei)
            result.practiceSet += "aei";
        if (options.ghj)
            result.practiceSet += "ghj";
        if (options.cs)
            result.practiceSet += "cs";
        if (options.yvwuq)
            result.practiceSet += "yvwuq";
        // Anything gathered so far, digits and own selection included, stands
        // in for the whole alphabet.
        if (!result.practiceSet.empty())
            return result;
    }

    result.practiceSet += kAlphabet;
    return result;
}

} // namespace engine
