#include "progress/CsvFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <memory>

namespace progress
{

namespace
{

void appendRecord(QString& text, const QStringList& fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            text += QLatin1Char(',');
        text += csvField(fields[i]);
    }
    text += QLatin1String("\r\n");
}

// What a failed write of `bytes` bytes into `path` most likely met.
CsvOutcome failure(const QString& path, const QString& words, qint64 bytes)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    const QStorageInfo storage(folder.absoluteFilePath());
    CsvOutcome outcome{CsvFault::Other, path, words};
    if (!folder.isWritable() || storage.isReadOnly() || (file.exists() && !file.isWritable()))
        outcome.fault = CsvFault::ReadOnly;
    else if (storage.isValid() && storage.bytesAvailable() < bytes + 4096)
        outcome.fault = CsvFault::DiskFull;
    return outcome;
}

} // namespace

QString csvField(const QString& text)
{
    const bool quoted = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) ||
                        text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!quoted)
        return text;
    QString field = text;
    field.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

QString spreadsheetText(const QString& text)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStarts.contains(text.front()))
        return QLatin1Char('\'') + text;
    return text;
}

QByteArray csvBytes(const CsvTable& table)
{
    QString text;
    appendRecord(text, table.header);
    for (const QStringList& row : table.rows)
        appendRecord(text, row);
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

CsvOutcome writeCsvFiles(const std::vector<CsvFileToWrite>& files)
{
    // Every file is written in full before any takes its place, so that a
    // folder that refuses one refuses them all.
    std::vector<std::unique_ptr<QSaveFile>> saving;
    std::vector<qint64> sizes;
    for (const CsvFileToWrite& file : files) {
        const QByteArray bytes = csvBytes(file.table);
        auto save = std::make_unique<QSaveFile>(file.path);
        // Flushed here and checked: Qt 6.4's commit() takes a full disk met
        // while it flushes its buffer for success, and keeps a file cut short.
        if (!save->open(QIODevice::WriteOnly) || save->write(bytes) != bytes.size() ||
            !save->flush()) {
            const CsvOutcome outcome = failure(file.path, save->errorString(), bytes.size());
            for (const auto& other : saving)
                other->cancelWriting();
            save->cancelWriting();
            return outcome;
        }
        sizes.push_back(bytes.size());
        saving.push_back(std::move(save));
    }
    std::vector<QString> made;
    for (std::size_t i = 0; i < saving.size(); ++i) {
        const QString path = files[i].path;
        const bool existed = QFileInfo::exists(path);
        const bool committed = saving[i]->commit();
        if (!committed || QFileInfo(path).size() != sizes[i]) {
            // A file cut short is never left as if it were whole.
            if (committed)
                QFile::remove(path);
            const CsvOutcome outcome = failure(path, saving[i]->errorString(), sizes[i]);
            for (std::size_t j = i + 1; j < saving.size(); ++j)
                saving[j]->cancelWriting();
            for (const QString& earlier : made)
                QFile::remove(earlier);
            return outcome;
        }
        if (!existed)
            made.push_back(path);
    }
    return {};
}

} // namespace progress
