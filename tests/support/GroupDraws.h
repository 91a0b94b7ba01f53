#pragma once

// Draws that give these letters one after another from a fresh pool of the
// 26 letters, every item in box 0: each letter takes a draw of the box (only
// box 0 is filled) and one of its place in the box.

#include <QString>

#include <vector>

inline std::vector<double> drawsFor(const QString& letters)
{
    std::vector<double> draws;
    for (QChar letter : letters) {
        draws.push_back(0.0);
        draws.push_back((letter.unicode() - u'A' + 0.5) / 26.0);
    }
    return draws;
}
