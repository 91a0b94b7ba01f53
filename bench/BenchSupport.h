#pragma once

// What the benchmarks share: a recording to play, and how figures are printed.

#include <QString>

#include <chrono>
#include <vector>

// A 660 Hz tone, 16-bit mono WAV, `ms` long at `rate` Hz. It is loud from its
// first sample, so a recorder that waits for sound sees its onset at once.
bool writeToneRecording(const QString& file, int rate, int ms);

double milliseconds(std::chrono::steady_clock::duration d);

// The value at fraction q (0 the least, 1 the most) of the sorted values.
double quantile(std::vector<double> values, double q);

// One line: median, min, p10, p90, max and the number of runs.
void report(const char* what, const std::vector<double>& ms);
