// The CSV files of the report: what a field becomes, the whole file read
// back by a strict RFC 4180 reader with names that hold a comma, a quote,
// diacritics, a line break and the start of a formula, and writes that fail
// (a read-only folder, a full disk, the second file refused) leaving no file
// behind and saying why.

#include "ProgressFixture.h"
#include "progress/CsvFile.h"
#include "support/StrictCsv.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using progress::CsvFault;
using progress::CsvTable;

Q_DECLARE_METATYPE(progress::CsvFault)

namespace
{

CsvTable namesTable(const QStringList& names)
{
    CsvTable table{{QStringLiteral("Žák"), QStringLiteral("Odpovědi")}, {}};
    int n = 0;
    for (const QString& name : names)
        table.rows.push_back({progress::spreadsheetText(name), QString::number(++n)});
    return table;
}

// A table of about `bytes` bytes.
CsvTable bigTable(int bytes)
{
    CsvTable table{{QStringLiteral("n"), QStringLiteral("text")}, {}};
    for (int n = 0; n * 40 < bytes; ++n)
        table.rows.push_back({QString::number(n), QStringLiteral("Šárka Nováková, třída 4.B")});
    return table;
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestCsv : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void fieldsAreQuotedWhenNeeded_data();
    void fieldsAreQuotedWhenNeeded();
    void namesComeBackWhole_data();
    void namesComeBackWhole();
    void fileIsUtf8WithByteOrderMarkAndCrlf();
    void theReaderIsStrict_data();
    void theReaderIsStrict();
    void failedWriteLeavesNoFile_data();
    void failedWriteLeavesNoFile();
    void aFullDiskLeavesNoFile();
    void aSecondFileThatDoesNotFitLeavesNeither();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestCsv::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestCsv::fieldsAreQuotedWhenNeeded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "Ľubo"
                           << "Ľubo";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("spaces kept") << " a b "
                                 << " a b ";
    QTest::newRow("a comma") << "Nováková, Šárka"
                             << "\"Nováková, Šárka\"";
    QTest::newRow("a quote") << "Ondřej \"Ondra\" Veselý"
                             << "\"Ondřej \"\"Ondra\"\" Veselý\"";
    QTest::newRow("only a quote") << "\""
                                  << "\"\"\"\"";
    QTest::newRow("a line break") << "Jana\nNová"
                                  << "\"Jana\nNová\"";
    QTest::newRow("a carriage return") << "a\r\nb"
                                       << "\"a\r\nb\"";
}

void TestCsv::fieldsAreQuotedWhenNeeded()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(progress::csvField(text), field);
}

void TestCsv::namesComeBackWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("diacritics") << "Šárka Nováková"
                                << "Šárka Nováková";
    QTest::newRow("Slovak") << "Ľudmila Ďurišová"
                            << "Ľudmila Ďurišová";
    QTest::newRow("a comma") << "Novák, Jan"
                             << "Novák, Jan";
    QTest::newRow("quotes") << "\"Kuba\" Dvořák"
                            << "\"Kuba\" Dvořák";
    QTest::newRow("a line break") << "Eliška\nČerná"
                                  << "Eliška\nČerná";
    QTest::newRow("all of them") << "A, \"B\"\r\nč"
                                 << "A, \"B\"\r\nč";
    QTest::newRow("the start of a formula") << "=HYPERLINK(\"x\",\"y\")"
                                            << "'=HYPERLINK(\"x\",\"y\")";
    QTest::newRow("a minus first") << "-1+2"
                                   << "'-1+2";
    QTest::newRow("an at sign first") << "@home"
                                      << "'@home";
    QTest::newRow("a plus later") << "Anna+Eva"
                                  << "Anna+Eva";
}

// Each name on a row of its own among others, the whole file written and
// read back.
void TestCsv::namesComeBackWhole()
{
    QFETCH(QString, name);
    QFETCH(QString, readBack);
    const QString path = m_dir->filePath(QStringLiteral("report.csv"));
    const CsvTable table = namesTable({QStringLiteral("Adam"), name, QStringLiteral("Zuzana")});
    QVERIFY(progress::writeCsvFiles({{path, table}}).ok());

    const strictcsv::Parsed parsed = strictcsv::parse(fixture::fileBytes(path));
    QVERIFY2(parsed.ok, qPrintable(parsed.error));
    const std::vector<QStringList> expected{
        {"Žák", "Odpovědi"}, {"Adam", "1"}, {readBack, "2"}, {"Zuzana", "3"}};
    QCOMPARE(parsed.records, expected);
}

void TestCsv::fileIsUtf8WithByteOrderMarkAndCrlf()
{
    const QByteArray bytes = progress::csvBytes(namesTable({QStringLiteral("Šárka")}));
    QCOMPARE(bytes, QByteArray("\xEF\xBB\xBF"
                               "\xC5\xBD\xC3\xA1k,Odpov\xC4\x9B\x64i\r\n"
                               "\xC5\xA0\xC3\xA1rka,1\r\n"));
}

void TestCsv::theReaderIsStrict_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray bom = QByteArrayLiteral("\xEF\xBB\xBF");
    QTest::newRow("no byte order mark") << QByteArray("a,b\r\n");
    QTest::newRow("LF alone") << bom + "a,b\n";
    QTest::newRow("no CRLF at the end") << bom + "a,b";
    QTest::newRow("a quote inside") << bom + "a\"b,c\r\n";
    QTest::newRow("text after the closing quote") << bom + "\"a\"b,c\r\n";
    QTest::newRow("a quote left open") << bom + "\"a,b\r\n";
    QTest::newRow("rows of other lengths") << bom + "a,b\r\nc\r\n";
}

// The reader the tests trust must refuse what RFC 4180 refuses.
void TestCsv::theReaderIsStrict()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!strictcsv::parse(bytes).ok);
}

void TestCsv::failedWriteLeavesNoFile_data()
{
    QTest::addColumn<bool>("secondOnly");
    QTest::newRow("the folder refuses both") << false;
    QTest::newRow("the second file's place is taken by a folder") << true;
}

// A read-only folder: a tmpfs remounted read-only when the test runs as
// root, who writes anywhere else; otherwise a folder without write
// permission.
void TestCsv::failedWriteLeavesNoFile()
{
    QFETCH(bool, secondOnly);
    const QString folder = m_dir->filePath(QStringLiteral("reports"));
    QVERIFY(QDir().mkpath(folder));
    const QString days = folder + QStringLiteral("/class.csv");
    const QString letters = folder + QStringLiteral("/class-letters.csv");
    std::unique_ptr<fixture::ScratchMount> mount;
    CsvFault expected = CsvFault::ReadOnly;
    if (secondOnly) {
        // A folder cannot be replaced by a file: the first file is written,
        // the second is not, and the first goes again.
        QVERIFY(QDir().mkpath(letters));
        expected = CsvFault::Other;
    } else if (geteuid() == 0) {
        mount = std::make_unique<fixture::ScratchMount>(folder, QStringLiteral("1m"));
        if (!mount->isMounted())
            QSKIP(qPrintable(mount->reason()));
        QVERIFY(mount->remount(true));
    } else {
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0555) == 0);
    }
    const QStringList before = filesIn(folder);

    const progress::CsvOutcome outcome = progress::writeCsvFiles(
        {{days, namesTable({QStringLiteral("Šárka")})}, {letters, namesTable({})}});
    QCOMPARE(outcome.fault, expected);
    QCOMPARE(outcome.path, secondOnly ? letters : days);
    QVERIFY(!outcome.detail.isEmpty());
    QCOMPARE(filesIn(folder), before);
    if (!secondOnly && !mount)
        ::chmod(QFile::encodeName(folder).constData(), 0755);
}

// A disk too small for the file: nothing of it is left, and the fault says
// the disk is full.
void TestCsv::aFullDiskLeavesNoFile()
{
    const QString folder = m_dir->filePath(QStringLiteral("small"));
    fixture::ScratchMount mount(folder, QStringLiteral("64k"));
    if (!mount.isMounted())
        QSKIP(qPrintable(mount.reason()));
    const QString path = folder + QStringLiteral("/class.csv");
    const progress::CsvOutcome outcome = progress::writeCsvFiles({{path, bigTable(400000)}});
    QCOMPARE(outcome.fault, CsvFault::DiskFull);
    QCOMPARE(outcome.path, path);
    QVERIFY(filesIn(folder).isEmpty());
    // A file that fits still goes in.
    QVERIFY(progress::writeCsvFiles({{path, bigTable(1000)}}).ok());
    QCOMPARE(filesIn(folder), QStringList{QStringLiteral("class.csv")});
}

// The first file fits; the second, small enough to wait in its buffer,
// finds the disk full only as it is flushed: neither is left, for a report
// is both files or none. (Qt 6.4's QSaveFile would commit it cut short and
// call that a success.)
void TestCsv::aSecondFileThatDoesNotFitLeavesNeither()
{
    const QString folder = m_dir->filePath(QStringLiteral("small"));
    fixture::ScratchMount mount(folder, QStringLiteral("64k"));
    if (!mount.isMounted())
        QSKIP(qPrintable(mount.reason()));
    const CsvTable first = bigTable(56500);
    const CsvTable second = bigTable(10000);
    QVERIFY(progress::csvBytes(first).size() <= qsizetype{14} * 4096);
    QVERIFY(progress::csvBytes(second).size() > qsizetype{2} * 4096);
    QVERIFY(progress::csvBytes(second).size() < qsizetype{16} * 1024);
    const QString days = folder + QStringLiteral("/class.csv");
    const QString letters = folder + QStringLiteral("/class-letters.csv");
    const progress::CsvOutcome outcome =
        progress::writeCsvFiles({{days, first}, {letters, second}});
    QCOMPARE(outcome.fault, CsvFault::DiskFull);
    QCOMPARE(outcome.path, letters);
    QVERIFY(filesIn(folder).isEmpty());
}

QTEST_GUILESS_MAIN(TestCsv)
#include "tst_csv.moc"
