#include "engine/PracticeSet.h"

namespace engine
{

namespace
{

// Only ASCII letters and digits survive the filter, so ASCII case folding is
// enough; bytes of multibyte characters are left alone and then dropped.
char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

} // namespace

ComposedSet ComposeSet(const MenuOptions& options)
{
    ComposedSet result;
    result.Text1 = options.Text1;

    if (options.Check1 && !options.Text1.empty()) {
        for (char c : options.Text1) {
            c = asciiLower(c);
            if (isLetterOrDigit(c))
                result.strSet += c;
        }
        result.Text1 = result.strSet;
    }

    if (options.chkNum)
        result.strSet += kDigits;

    if (!options.chkLet)
        return result;

    if (options.chkProb) {
        if (options.chkAEI)
            result.strSet += "aei";
        if (options.chkGHJ)
            result.strSet += "ghj";
        if (options.chkCS)
            result.strSet += "cs";
        if (options.chkYVWUQ)
            result.strSet += "yvwuq";
        // Anything gathered so far, digits and own selection included, stands
        // in for the whole alphabet.
        if (!result.strSet.empty())
            return result;
    }

    result.strSet += kAlphabet;
    return result;
}

} // namespace engine
