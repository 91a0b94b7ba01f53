#pragma once

#include <QByteArray>
#include <QString>

// Recordings made at run time by libsndfile, so the tests need no binary files.

// A tone of `frames` frames in a libsndfile format such as
// SF_FORMAT_WAV | SF_FORMAT_PCM_16. False when libsndfile refuses the format.
bool writeTone(const QString& file, int format, int channels, int rate, int frames);

// What the player hands to ALSA for a file: all its frames decoded to 16-bit
// samples. Empty when libsndfile cannot open the file.
QByteArray decodedSamples(const QString& file);

QByteArray readBytes(const QString& file);
bool writeBytes(const QString& file, const QByteArray& bytes);
