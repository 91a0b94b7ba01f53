#pragma once

#include <QString>

// The desktop's default sound: the "bell" of the freedesktop sound theme,
// looked up under the XDG data directories ($XDG_DATA_HOME, then
// $XDG_DATA_DIRS, by default /usr/local/share and /usr/share). Empty when the
// theme is not installed.
QString findDefaultSound();
