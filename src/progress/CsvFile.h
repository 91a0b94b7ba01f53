#pragma once

// Tables written as CSV files for spreadsheets: UTF-8 with a byte order
// mark, so that LibreOffice and the spreadsheets of other systems read
// "Šárka" right; commas between fields and CRLF after each record, with
// RFC 4180's quoting, so that a field holding a comma, a quote or a line
// break comes back whole. Each file is written through QSaveFile: it is
// there complete, or not at all.

#include <QString>
#include <QStringList>

#include <vector>

namespace progress
{

struct CsvTable {
    QStringList header;
    std::vector<QStringList> rows;
};

// A field as RFC 4180 writes it: in quotes, its quotes doubled, when it
// holds a comma, a quote or a line break; as it is otherwise.
QString csvField(const QString& text);

// A text that a spreadsheet must show and never run: one that begins as a
// formula does (=, +, -, @, a tab or a carriage return) gets an apostrophe
// before it, which spreadsheets take as "this is text".
QString spreadsheetText(const QString& text);

// The whole file: the byte order mark, the header and the rows.
QByteArray csvBytes(const CsvTable& table);

// Why a file could not be written.
enum class CsvFault {
    None,
    ReadOnly, // the folder or the file cannot be written
    DiskFull,
    Other, // the detail holds the system's words
};

struct CsvOutcome {
    CsvFault fault = CsvFault::None;
    QString path; // the file that failed
    QString detail;

    bool ok() const { return fault == CsvFault::None; }
};

struct CsvFileToWrite {
    QString path;
    CsvTable table;
};

// Writes the files together: when one fails, none that was not there before
// is left behind, and none is ever left half-written.
CsvOutcome writeCsvFiles(const std::vector<CsvFileToWrite>& files);

} // namespace progress
