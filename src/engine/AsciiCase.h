#pragma once

// Case folding of the ASCII letters alone. The pool holds only "A" to "Z"
// and digits, so any other character, accented letters included, keeps its
// case: "é" is never the same answer as "E". Qt code passes a QChar's
// unicode().

#include <string_view>

namespace engine
{

template <typename Char> constexpr Char asciiUpper(Char c)
{
    return (c >= Char('a') && c <= Char('z')) ? Char(c - Char('a') + Char('A')) : c;
}

template <typename Char> constexpr Char asciiLower(Char c)
{
    return (c >= Char('A') && c <= Char('Z')) ? Char(c - Char('A') + Char('a')) : c;
}

constexpr bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiUpper(a[i]) != asciiUpper(b[i]))
            return false;
    }
    return true;
}

} // namespace engine
