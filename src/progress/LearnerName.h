#pragma once

// A learner's name as typed, checked and brought to the form the file keeps.

#include "progress/Records.h"

#include <QString>

namespace progress
{

struct NameCheck {
    NameProblem problem = NameProblem::None; // never Taken or NotSaved: only the file knows those
    QString name;                            // trimmed, in Unicode's composed form
    QString folded;                          // case-folded, for the file's uniqueness
};

// Any Unicode text of 1 to kLongestName characters, counted as a reader
// counts them ("Š" typed as S and a combining háček is one), once the spaces
// around it are trimmed. Line breaks, tabs and other control characters are
// refused: a name stands on one line of the menu.
NameCheck checkName(const QString& typed);

} // namespace progress
