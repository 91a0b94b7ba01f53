#pragma once

// A strict reader of RFC 4180 text, to read back what the program writes:
// UTF-8 after a byte order mark, fields separated by commas, every record
// ended by CRLF, the last one too. A quoted field holds anything, its quotes
// doubled; an unquoted one holds no quote, CR or LF. Anything else is an
// error that names where it is, never a guess.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace strictcsv
{

struct Parsed {
    bool ok = false;
    QString error;
    std::vector<QStringList> records;
};

inline Parsed parse(const QByteArray& bytes)
{
    Parsed result;
    const QByteArray bom = QByteArrayLiteral("\xEF\xBB\xBF");
    if (!bytes.startsWith(bom)) {
        result.error = QStringLiteral("no byte order mark");
        return result;
    }
    const QString text = QString::fromUtf8(bytes.mid(bom.size()));
    if (text.toUtf8() != bytes.mid(bom.size())) {
        result.error = QStringLiteral("not UTF-8");
        return result;
    }
    const auto fail = [&result](qsizetype at, const char* why) {
        result.error = QStringLiteral("at %1: %2").arg(at).arg(QString::fromLatin1(why));
        result.records.clear();
        return result;
    };
    QStringList record;
    qsizetype i = 0;
    while (i < text.size()) {
        QString field;
        if (text[i] == QLatin1Char('"')) {
            ++i;
            for (;;) {
                if (i >= text.size())
                    return fail(i, "a quoted field is not closed");
                if (text[i] == QLatin1Char('"')) {
                    if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += text[i++];
            }
        } else {
            while (i < text.size() && text[i] != QLatin1Char(',') && text[i] != QLatin1Char('\r')) {
                if (text[i] == QLatin1Char('"') || text[i] == QLatin1Char('\n'))
                    return fail(i, "a quote or line break outside quotes");
                field += text[i++];
            }
        }
        record << field;
        if (i >= text.size())
            return fail(i, "the last record does not end in CRLF");
        if (text[i] == QLatin1Char(',')) {
            ++i;
            continue;
        }
        if (text[i] != QLatin1Char('\r') || i + 1 >= text.size() ||
            text[i + 1] != QLatin1Char('\n'))
            return fail(i, "a field is followed by neither a comma nor CRLF");
        i += 2;
        result.records.push_back(record);
        record.clear();
    }
    if (!result.records.empty()) {
        for (const QStringList& r : result.records)
            if (r.size() != result.records.front().size())
                return fail(text.size(), "records of different lengths");
    }
    result.ok = true;
    return result;
}

} // namespace strictcsv
