#pragma once

// A learners' file as a classroom leaves it after a year, for the benchmarks
// and for trying the program on a big file: learners with Czech and Slovak
// names, answers spread over school days and hours in series of eleven, the
// modes, the 36 items, both voices, response times with a few missing, each
// learner's items, confusions, settings and series. The most active learner
// has a twentieth of the answers, the rest share them unevenly.

#include "progress/Records.h"

#include <QString>

struct GeneratedFile {
    bool ok = false;
    QString error;
    progress::LearnerId busiest = 0; // made the current learner
    qint64 busiestAnswers = 0;
};

// Writes a new file at `path` (which must not exist): the answers go in
// time order, as a class gives them, in large transactions. The same seed
// gives the same file.
GeneratedFile generateProgressFile(const QString& path, int learners, qint64 answers,
                                   quint32 seed = 31);
