#pragma once

// A learner's settings as rows of key and value. A key the program does not
// know is left alone, and a key missing or a value it cannot read gives that
// field its default, so that files and programs of other versions read each
// other's settings.

#include "engine/Settings.h"

#include <QHash>
#include <QString>

#include <utility>
#include <vector>

namespace progress
{

std::vector<std::pair<QString, QString>> settingsRows(const engine::Settings& settings);
engine::Settings settingsFromRows(const QHash<QString, QString>& rows);

} // namespace progress
