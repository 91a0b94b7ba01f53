#pragma once

// What the learners' file could not do, told to the learner in the interface
// language: a file refused or moved aside, and progress not being saved,
// with the reason.

#include "progress/Records.h"
#include "ui/Texts.h"

#include <QString>

// The notice for a fault of the file; empty for none.
QString progressNotice(const progress::FaultReport& fault, Language language);

// A path as a label may break it: after each folder's slash, since a long
// path has no spaces to break at.
QString breakablePath(const QString& path);
