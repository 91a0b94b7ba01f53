#pragma once

#include <QString>

// The speaker of a recording. Every letter is recorded in both voices, each
// set in a folder of its own under Files.
enum class Voice { Male, Female };

// The folder under Files that holds the recordings of a voice.
inline QString voiceFolderName(Voice voice)
{
    return voice == Voice::Male ? QStringLiteral("male") : QStringLiteral("female");
}
