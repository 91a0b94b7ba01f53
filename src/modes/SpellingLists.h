#pragma once

// What Dictation spells: the built-in lists compiled into the program, a
// learner's own list read from a text file, and the folding that spells a
// letter with diacritics without its marks. Qt Core only.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

// A list of items to spell, or why there is none.
struct SpellingList {
    enum class Failure {
        None,
        Unreadable,   // missing, not a regular file, or cannot be read
        TooLarge,     // more bytes than any list of kMostItems items needs
        NotUtf8,      // not valid UTF-8 text
        Empty,        // no item that has anything to spell
        TooManyItems, // more than kMostItems items
        ItemTooLong,  // an item longer than kLongestItem characters
    };

    static constexpr int kMostItems = 1'000;
    // An item fills one answer slot a character, and the slot row must hold
    // it with room for a few typed too many.
    static constexpr int kLongestItem = 60;
    // A file this large holds more than kMostItems items of kLongestItem
    // characters of any script, with a comment for each; anything larger is
    // refused before it is read.
    static constexpr qint64 kLargestFile = qint64{1024} * 1024;

    // The items as written (NFC, without the spaces around them), in the
    // file's order; empty on a failure.
    QStringList items;
    Failure failure = Failure::None;
    // For ItemTooLong, the line of the file that holds the item, from 1.
    int line = 0;
};

// Text as it is spelled: each letter without its diacritics ("Šárka" gives
// "Sarka"), through the canonical decomposition with the marks dropped. The
// few letters of European languages that do not decompose are replaced by
// their usual spelling: "ł" "l", "ø" "o", "đ" and "ð" "d", "ß" "ss", "æ"
// "ae", "œ" "oe", "þ" "th", "ı" "i"; a capital "Æ", "Œ" or "Þ" as it begins a
// name, "Ae", "Oe", "Th" (the judging takes no notice of case). Everything
// else stays as it is, and case is kept. An item and a typed answer are
// folded alike.
QString foldForSpelling(QStringView text);

// A list from the bytes of a text file: UTF-8, with or without a byte order
// mark; one item a line, with LF, CRLF or CR line ends; blank lines and
// lines whose first character other than a space is "#" skipped; items with
// nothing to spell (see engine/Spelling.h) left out, though they count
// towards kMostItems. A list that breaks a rule is refused whole, with no
// items, so a mistake in the file never passes as a shorter list.
SpellingList loadSpellingList(const QByteArray& bytes);

// The same from a file. It must be a regular file: a FIFO or a device is
// refused without being waited on.
SpellingList loadSpellingListFile(const QString& path);

// The built-in lists' keys, in the order they are offered.
inline constexpr std::array<const char*, 5> kBuiltInListKeys{"names", "emails", "phones",
                                                             "postcodes", "codes"};

// A built-in list by its key, through the same loader; Unreadable for a key
// that names none.
SpellingList builtInSpellingList(QStringView key);
