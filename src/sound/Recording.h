#pragma once

#include "sound/Voice.h"

#include <QString>

// A recording the program plays: what is said, and in whose voice. The name
// is a letter or digit in the case it was drawn or typed ("A", "a", "7"), or
// a word said while spelling ("double", "at", "dot"); any character a learner
// types may reach it. Which file holds it is the sound layer's business
// (resolveRecording).
struct Recording {
    QString name;
    Voice voice = Voice::Female;

    bool operator==(const Recording&) const = default;
};
