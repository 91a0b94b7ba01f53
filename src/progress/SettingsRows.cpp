/*
 * Turns engine::Settings into rows of key and text value and back. settingsRows writes language
 * and voice as short names from the Names tables, each practice flag from kFlags as "1" or "0",
 * the pause and gap as numbers, and the dictation lists joined by comma or newline.
 * settingsFromRows starts from a default Settings and overwrites a field only when its row reads,
 * cutting texts and lists to fixed limits. Both directions share the same key constants and
 * tables, so a key written is the key read.
 */
#include "progress/SettingsRows.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace progress
{

namespace
{

using engine::Language;
using engine::MenuOptions;
using engine::VoiceChoice;

// Pairs a row key with a pointer to a bool member of MenuOptions, so one loop reads or writes
// every flag through settings.practice.*field.
struct Flag {
    const char* key;
    bool MenuOptions::*field;
};

// The key texts are what files hold: a flag added here gets a row both ways, and a renamed key
// loses the values stored under the old one.
constexpr std::array kFlags{
    Flag{"practice.letters", &MenuOptions::letters},
    Flag{"practice.numbers", &MenuOptions::numbers},
    Flag{"practice.problemLettersOnly", &MenuOptions::problemLettersOnly},
    Flag{"practice.aei", &MenuOptions::aei},
    Flag{"practice.ghj", &MenuOptions::ghj},
    Flag{"practice.cs", &MenuOptions::cs},
    Flag{"practice.yvwuq", &MenuOptions::yvwuq},
    Flag{"practice.ownSelection", &MenuOptions::ownSelection},
};

// A fixed table between enum values and their stored names, searched linearly in both directions.
template <typename Value, std::size_t N> struct Names {
    std::array<std::pair<Value, const char*>, N> names;

    // A value missing from the table gives an empty text, which valueOf later reads back as its
    // fallback.
    QString nameOf(Value value) const
    {
        for (const auto& [v, name] : names)
            if (v == value)
                return QString::fromLatin1(name);
        return {};
    }
    // The match is exact and case-sensitive, so "EN" or an empty name gives the fallback.
    Value valueOf(const QString& name, Value fallback) const
    {
        for (const auto& [v, n] : names)
            if (name == QLatin1String(n))
                return v;
        return fallback;
    }
};

constexpr Names<Language, 3> kLanguages{
    {{{Language::Czech, "cs"}, {Language::English, "en"}, {Language::Slovak, "sk"}}}};
constexpr Names<VoiceChoice, 3> kVoices{{{{VoiceChoice::Either, "either"},
                                          {VoiceChoice::Male, "male"},
                                          {VoiceChoice::Female, "female"}}}};

const QString kLanguageKey = QStringLiteral("language");
const QString kVoiceKey = QStringLiteral("voice");
const QString kOwnLettersKey = QStringLiteral("practice.ownLetters");
const QString kSpeechPauseKey = QStringLiteral("speechPause");

// One of the lengths offered, in ms, or the default for anything else.
int speechPauseOf(const QString& value)
{
    // A missing row reads as an empty text, which does not parse, so it also gives the default.
    bool number = false;
    const int ms = value.toInt(&number);
    for (const int offered : engine::kSpeechPauses)
        if (number && ms == offered)
            return ms;
    return engine::kDefaultSpeechPause;
}

const QString kLetterGapKey = QStringLiteral("letterGapMs");
const QString kListsLeftOutKey = QStringLiteral("dictation.listsLeftOut");
const QString kOwnListKey = QStringLiteral("dictation.ownList");
const QString kOwnListNameKey = QStringLiteral("dictation.ownListName");

// The own list as the file gave it: at most as many items as a file may
// hold, none of them longer than a line of one, and no blank ones.
constexpr int kMostOwnItems = 1'000;
// Each item is cut to this many characters on reading.
constexpr int kLongestOwnItem = 60;
// The list name is cut to this many characters on reading.
constexpr int kLongestListName = 255;

// The separator goes only between items: {"a","b"} with ',' gives "a,b". An empty item adds
// nothing, and no separator either while the text is still empty.
QString joined(const std::vector<std::string>& items, QChar separator)
{
    // Never a null text, which the file would take for no value at all.
    QString text = QStringLiteral("");
    for (const std::string& item : items) {
        if (!text.isEmpty())
            text += separator;
        text += QString::fromStdString(item);
    }
    return text;
}

// Split drops empty parts, then each part is trimmed and cut to `longest`, and one blank after
// trimming is dropped too. Only kept items count towards `most`: " a ,, ,b" with ',' gives
// {"a","b"}.
std::vector<std::string> splitItems(const QString& value, QChar separator, int most, int longest)
{
    std::vector<std::string> items;
    for (const QString& item : value.split(separator, Qt::SkipEmptyParts)) {
        if (static_cast<int>(items.size()) == most)
            break;
        const QString kept = item.trimmed().left(longest);
        if (!kept.isEmpty())
            items.push_back(kept.toStdString());
    }
    return items;
}

// A gap that the Options window offers; any other value gives the default.
int letterGapFrom(const QString& value)
{
    bool isNumber = false;
    // Like speechPauseOf, an empty or unparsable text fails toInt and gives the default.
    const int gap = value.toInt(&isNumber);
    const auto& offered = engine::kLetterGaps;
    return isNumber && std::find(offered.begin(), offered.end(), gap) != offered.end()
               ? gap
               : engine::kDefaultLetterGap;
}

} // namespace

std::vector<std::pair<QString, QString>> settingsRows(const engine::Settings& settings)
{
    // Every field gets a row on every call, empty or not, so a later write replaces all the values
    // stored before.
    std::vector<std::pair<QString, QString>> rows;
    rows.emplace_back(kLanguageKey, kLanguages.nameOf(settings.language));
    rows.emplace_back(kVoiceKey, kVoices.nameOf(settings.voice));
    for (const Flag& flag : kFlags)
        rows.emplace_back(QString::fromLatin1(flag.key), settings.practice.*flag.field
                                                             ? QStringLiteral("1")
                                                             : QStringLiteral("0"));
    rows.emplace_back(kOwnLettersKey, QString::fromStdString(settings.practice.ownLetters));
    rows.emplace_back(kSpeechPauseKey, QString::number(settings.speechPause));
    rows.emplace_back(kLetterGapKey, QString::number(settings.letterGap));
    const engine::DictationLists& lists = settings.dictation;
    rows.emplace_back(kListsLeftOutKey, joined(lists.leftOut, u','));
    rows.emplace_back(kOwnListKey, joined(lists.ownItems, u'\n'));
    rows.emplace_back(kOwnListNameKey, QString::fromStdString(lists.ownName));
    return rows;
}

// QHash::value gives an empty text for a missing key, and each reader below turns that into the
// field's default.
engine::Settings settingsFromRows(const QHash<QString, QString>& rows)
{
    engine::Settings settings;
    settings.language = kLanguages.valueOf(rows.value(kLanguageKey), settings.language);
    settings.voice = kVoices.valueOf(rows.value(kVoiceKey), settings.voice);
    for (const Flag& flag : kFlags) {
        const QString value = rows.value(QString::fromLatin1(flag.key));
        // Only exactly "1" or "0" changes a flag; any other text keeps the default.
        if (value == QLatin1String("1"))
            settings.practice.*flag.field = true;
        else if (value == QLatin1String("0"))
            settings.practice.*flag.field = false;
    }
    // A present but empty row clears the own letters, while a missing one keeps the default.
    if (rows.contains(kOwnLettersKey))
        // No longer than the Options box takes.
        settings.practice.ownLetters = rows.value(kOwnLettersKey).left(32767).toStdString();
    settings.speechPause = speechPauseOf(rows.value(kSpeechPauseKey));
    settings.letterGap = letterGapFrom(rows.value(kLetterGapKey));
    engine::DictationLists& lists = settings.dictation;
    // The left-out lists use the same count and length limits as the own list's items.
    lists.leftOut = splitItems(rows.value(kListsLeftOutKey), u',', kMostOwnItems, kLongestOwnItem);
    lists.ownItems = splitItems(rows.value(kOwnListKey), u'\n', kMostOwnItems, kLongestOwnItem);
    lists.ownName = rows.value(kOwnListNameKey).left(kLongestListName).toStdString();
    return settings;
}

} // namespace progress
