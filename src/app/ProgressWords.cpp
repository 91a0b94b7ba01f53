/*
 * Turns progress figures into text in the interface language. Each function takes that language's
 * locale from localeOf and fills a translated Text template with numbers formatted for that
 * locale. summarySentence builds on rangeName and countIn, and adds a trend clause only when the
 * earlier stretch has answers. dayAndMonth derives a format without the year from the locale's own
 * short date format, so no format is kept per language. The only state is the fixed mode table in
 * modeName.
 */
#include "app/ProgressWords.h"

#include "progress/Figures.h"
#include "ui/Texts.h"

#include <QRegularExpression>

namespace progresswords
{

namespace
{

// A character that is neither a letter nor a dot is a separator to trim, so the dot in "dd.MM."
// stays while "/" or a space at an end goes.
bool isSeparator(QChar c)
{
    return c != QLatin1Char('.') && !c.isLetter();
}

} // namespace

QLocale localeOf(engine::Language language)
{
    // Each value not named in a case ends up at the British English locale below.
    switch (language) {
    case engine::Language::Czech:
        return QLocale(QLocale::Czech, QLocale::Czechia);
    case engine::Language::Slovak:
        return QLocale(QLocale::Slovak, QLocale::Slovakia);
    case engine::Language::English:
        break;
    }
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

QString countIn(const Text (&forms)[3], int count, engine::Language language)
{
    // One takes form 0 and two to four take form 1. Everything else takes form 2, including zero,
    // negatives and five or more: 3 gives forms[1], 12 gives forms[2].
    const int form = count == 1 ? 0 : (count >= 2 && count <= 4) ? 1 : 2;
    return forms[form].in(language).arg(localeOf(language).toString(count));
}

QString rangeName(int days, engine::Language language)
{
    // Zero or fewer days picks the all-days wording. A positive count goes into the template as a
    // plain number, not through the locale.
    return days > 0 ? texts::lastDays.in(language).arg(days) : texts::allDays.in(language);
}

QString summarySentence(int days, const Totals& shown, const Totals& before,
                        engine::Language language)
{
    const QString range = rangeName(days, language);
    // With no answers, the sentence names only the range: no figures and no trend.
    if (shown.answers <= 0)
        return texts::summaryNoAnswers.in(language).arg(range);
    const QLocale locale = localeOf(language);
    const int percent = progress::percentRight(shown.right, shown.answers);
    QString sentence = texts::summaryFigures.in(language).arg(
        range, countIn(texts::answerCount, shown.answers, language),
        countIn(texts::dayCount, shown.days, language), locale.toString(percent));
    // There is no trend clause for the all-days range or when the earlier stretch had no answers.
    // The sentence is then closed with a full stop here.
    if (days <= 0 || before.answers <= 0)
        return sentence + QLatin1Char('.');
    const int earlier = progress::percentRight(before.right, before.answers);
    // Both values are the whole numbers percentRight returns, so 87 against 87 gives the "same"
    // clause even if the exact ratios differ.
    if (percent == earlier)
        return sentence + texts::summarySame.in(language).arg(locale.toString(days));
    const Text& trend = percent > earlier ? texts::summaryUp : texts::summaryDown;
    return sentence + trend.in(language).arg(locale.toString(earlier), locale.toString(days));
}

QString secondsShown(int ms, engine::Language language)
{
    // Milliseconds become seconds with two decimals and the locale's decimal mark: 1520 gives
    // "1.52", or "1,52" with the Czech locale.
    return texts::secondsShown.in(language).arg(localeOf(language).toString(ms / 1000.0, 'f', 2));
}

QString secondsSpoken(int ms, engine::Language language)
{
    return texts::secondsSpoken.in(language).arg(localeOf(language).toString(ms / 1000.0, 'f', 2));
}

QString dayAndMonth(const QDate& date, engine::Language language)
{
    // The language's short date without its year: "dd.MM.yy" gives
    // "dd.MM.", "dd/MM/yyyy" "dd/MM", "d. M. yyyy" "d. M.".
    const QLocale locale = localeOf(language);
    QString format = locale.dateFormat(QLocale::ShortFormat);
    format.remove(QRegularExpression(QStringLiteral("y+")));
    // Only the ends are trimmed, so separators between day and month stay. A trailing dot survives
    // because a dot is not a separator.
    while (!format.isEmpty() && isSeparator(format.back()))
        format.chop(1);
    while (!format.isEmpty() && isSeparator(format.front()))
        format.remove(0, 1);
    return locale.toString(date, format);
}

QString modeName(const QString& key, engine::Language language)
{
    // The table is built once and keys must match exactly, case included.
    static const struct {
        const char* key;
        Text name;
    } names[] = {
        {"listening", texts::listeningModeName},
        {"groups", texts::groupsModeName},
        {"reading", texts::readingModeName},
        {"dictation", texts::dictationModeName},
    };
    for (const auto& known : names)
        if (key == QLatin1String(known.key))
            return known.name.in(language);
    return key;
}

} // namespace progresswords
