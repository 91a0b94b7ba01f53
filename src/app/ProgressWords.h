#pragma once

// How the Progress page and the teacher's report put figures into words in
// the interface language: counts with their plural forms, seconds, dates,
// the modes' names, and the one-sentence summary of the days shown.

#include "engine/Settings.h"

#include <QDate>
#include <QLocale>
#include <QString>

struct Text;

namespace progresswords
{

// The locale of an interface language: cs_CZ, en_GB or sk_SK.
QLocale localeOf(engine::Language language);

// A count in the form its number takes: forms[0] for one, forms[1] for two
// to four, forms[2] for the rest (English uses the last for two to four).
QString countIn(const Text (&forms)[3], int count, engine::Language language);

// The days shown: "Last 30 days", or "All days" for 0.
QString rangeName(int days, engine::Language language);

// The answers, right answers and days with practice of a stretch of days.
struct Totals {
    int answers = 0;
    int right = 0;
    int days = 0;
};

// "Last 30 days: 412 answers on 9 days, 87 % right, up from 71 % in the 30
// days before." The comparison is with the same number of days just before
// those shown, in whole percent; it is left out for all days and when there
// was no answer then.
QString summarySentence(int days, const Totals& shown, const Totals& before,
                        engine::Language language);

// A median response time as it is seen ("1.52 s") and heard ("1.52
// seconds").
QString secondsShown(int ms, engine::Language language);
QString secondsSpoken(int ms, engine::Language language);

// A day as the chart's axis writes it: day and month in the language's
// order, such as "15. 3." or "15/03".
QString dayAndMonth(const QDate& date, engine::Language language);

// A mode by the key its answers keep; the key itself for a mode unknown here.
QString modeName(const QString& key, engine::Language language);

} // namespace progresswords
