// Writing while things go wrong: a full disk, a file at its size limit, a
// read-only folder, two copies of the program on one file, a learner deleted
// by the other copy, and the program killed in the middle of writing. In
// each, nothing already saved is lost, and answers not yet written are kept
// and written once they can be.

#include "ProgressFixture.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <csignal>

using progress::Answer;
using progress::Fault;
using progress::FaultReason;
using progress::LearnerId;
using progress::NameProblem;
using progress::ProgressStore;

Q_DECLARE_METATYPE(progress::FaultReport)

namespace
{

const QString kLearner = QStringLiteral("Ľubo");

// The response times of the answers in the file, which the fixture's answers
// and the answer writer number them by, in the order written.
QList<int> numbersIn(const QString& path, const QString& where = QStringLiteral("1"))
{
    progress::Connection db(path, progress::Connection::Access::ReadOnly, 5000);
    QList<int> numbers;
    for (const QVariantList& row :
         db.rows(QStringLiteral("SELECT response_ms FROM answer WHERE %1 ORDER BY id").arg(where))
             .value_or(std::vector<QVariantList>{}))
        numbers << row.front().toInt();
    return numbers;
}

QList<int> oneTo(int last)
{
    QList<int> numbers;
    for (int n = 1; n <= last; ++n)
        numbers << n;
    return numbers;
}

void record(ProgressStore& store, LearnerId learner, int from, int to)
{
    for (int n = from; n <= to; ++n) {
        const Answer answer = fixture::listeningAnswer(n);
        store.recordAnswer(learner, answer, fixture::listeningEffects(answer, 2));
    }
}

// Writes to the folder until it is full, in a file of its own.
bool fillUp(const QString& folder)
{
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly))
        return false;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    return true;
}

bool makeReadOnly(const QString& folder, const QString& file, bool readOnly)
{
    const mode_t folderMode = readOnly ? 0555 : 0755;
    const mode_t fileMode = readOnly ? 0444 : 0644;
    return ::chmod(QFile::encodeName(folder).constData(), folderMode) == 0 &&
           ::chmod(QFile::encodeName(file).constData(), fileMode) == 0;
}

} // namespace

class TestWrites : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void fullDiskKeepsAnswersUntilThereIsRoom();
    void fileAtItsLimitKeepsAnswersUntilThereIsRoom();
    void readOnlyFolderKeepsAnswersUntilWritable();
    void twoStoresWriteAtOnce();
    void twoProgramsWriteAtOnce();
    void answersOfALearnerDeletedElsewhereAreDropped();
    void killedWhileWritingLosesAtMostTheLastAnswer_data();
    void killedWhileWritingLosesAtMostTheLastAnswer();
    void killedAtAnyMomentLeavesAWholeFile();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
    QString m_path;
};

void TestWrites::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = m_dir->filePath(QStringLiteral("data"));
    m_path = m_folder + QStringLiteral("/progress.sqlite");
}

void TestWrites::fullDiskKeepsAnswersUntilThereIsRoom()
{
    fixture::ScratchMount disk(m_folder, QStringLiteral("4m"));
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.reason()));

    ProgressStore store(m_path);
    QSignalSpy faults(&store, &ProgressStore::writeFaultChanged);
    const LearnerId learner = store.createLearner(kLearner).id;
    store.setCurrentLearner(learner);
    record(store, learner, 1, 5);
    QVERIFY(store.waitForWrites());

    QVERIFY(fillUp(m_folder));
    record(store, learner, 6, 15);
    QVERIFY(!store.waitForWrites());
    QTRY_COMPARE(store.writeFault().fault, Fault::NotSaved);
    QCOMPARE(store.writeFault().reason, FaultReason::DiskFull);
    QVERIFY(!store.writeFault().detail.isEmpty());
    QCOMPARE(store.unsavedCount(), 10);
    // The run goes on with every answer, written or not.
    QVERIFY(!store.progress(learner).items.empty());
    QCOMPARE(store.progress(learner).items.front().answeredMs,
             std::optional<qint64>(fixture::listeningAnswer(15).atMs));
    QCOMPARE(numbersIn(m_path), oneTo(5));
    QCOMPARE(fixture::integrityOf(m_path), QStringLiteral("ok"));

    QVERIFY(QFile::remove(m_folder + QStringLiteral("/filler")));
    record(store, learner, 16, 16);
    QVERIFY(store.waitForWrites());
    QCOMPARE(store.unsavedCount(), 0);
    QCOMPARE(numbersIn(m_path), oneTo(16));
    QTRY_COMPARE(store.writeFault().fault, Fault::None);
    QCOMPARE(faults.size(), 2);
    QCOMPARE(fixture::integrityOf(m_path), QStringLiteral("ok"));
}

// SQLite's own limit on the file's pages: the file itself is full. Deleting
// another learner frees pages, and the next answer writes all that waited.
void TestWrites::fileAtItsLimitKeepsAnswersUntilThereIsRoom()
{
    LearnerId other = 0;
    {
        ProgressStore store(m_path);
        other = store.createLearner(QStringLiteral("Šárka")).id;
        store.createLearner(kLearner);
    }
    {
        progress::Connection db(m_path, progress::Connection::Access::ReadWrite, 1000);
        QVERIFY(db.run(QStringLiteral("INSERT INTO mode (key) VALUES ('listening')")));
        QVERIFY(
            db.run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n"
                                  " WHERE i < 3000) INSERT INTO answer (learner, at, mode, asked,"
                                  " given, correct, voice, response_ms)"
                                  " SELECT ?, i, 1, 'C', 'S', 0, 2, 100000 + i FROM n"),
                   {other}));
    }
    const qint64 size = QFileInfo(m_path).size();

    ProgressStore store(m_path, {size, 1000});
    const LearnerId learner = store.learners().back().id;
    store.setCurrentLearner(learner);
    int written = 0;
    for (int n = 1; n <= 400; ++n) {
        record(store, learner, n, n);
        if (!store.waitForWrites())
            break;
        written = n;
    }
    QTRY_COMPARE(store.writeFault().fault, Fault::NotSaved);
    QCOMPARE(store.writeFault().reason, FaultReason::DiskFull);
    QVERIFY(written > 0);
    QCOMPARE(store.unsavedCount(), 1);
    const QString ofLearner = QStringLiteral("learner = %1").arg(learner);
    QCOMPARE(numbersIn(m_path, ofLearner), oneTo(written));

    QCOMPARE(store.deleteLearner(other).fault, Fault::None);
    record(store, learner, written + 2, written + 2);
    QVERIFY(store.waitForWrites());
    QCOMPARE(numbersIn(m_path, ofLearner), oneTo(written + 2));
    QTRY_COMPARE(store.writeFault().fault, Fault::None);
    QVERIFY(QFileInfo(m_path).size() <= size);
    QCOMPARE(fixture::integrityOf(m_path), QStringLiteral("ok"));
}

// A folder that cannot be written from the start: the learner still starts
// with what is kept, the answers wait, and the first answer after the folder
// is writable again writes them all.
void TestWrites::readOnlyFolderKeepsAnswersUntilWritable()
{
    // As root, permissions stop no write: the folder is then a tmpfs of its
    // own, mounted read-only.
    std::unique_ptr<fixture::ScratchMount> disk;
    if (geteuid() == 0) {
        disk = std::make_unique<fixture::ScratchMount>(m_folder, QStringLiteral("4m"));
        if (!disk->isMounted())
            QSKIP(qPrintable(disk->reason()));
    }
    const auto setReadOnly = [&](bool readOnly) {
        return disk ? disk->remount(readOnly) : makeReadOnly(m_folder, m_path, readOnly);
    };

    LearnerId learner = 0;
    {
        ProgressStore store(m_path);
        learner = store.createLearner(kLearner).id;
        store.setCurrentLearner(learner);
        record(store, learner, 1, 3);
        QVERIFY(store.waitForWrites());
    }
    const QByteArray before = fixture::fileBytes(m_path);
    QVERIFY(setReadOnly(true));

    ProgressStore store(m_path);
    QCOMPARE(store.openFault().fault, Fault::NotSaved);
    QCOMPARE(store.openFault().reason, FaultReason::ReadOnly);
    QCOMPARE(store.currentLearner(), std::optional<LearnerId>(learner));
    QCOMPARE(store.progress(learner).items.front().answeredMs,
             std::optional<qint64>(fixture::listeningAnswer(3).atMs));
    QCOMPARE(store.createLearner(QStringLiteral("Šárka")).problem, NameProblem::NotSaved);
    record(store, learner, 4, 6);
    QVERIFY(!store.waitForWrites());
    QTRY_COMPARE(store.writeFault().fault, Fault::NotSaved);
    QCOMPARE(store.writeFault().reason, FaultReason::ReadOnly);
    QCOMPARE(store.unsavedCount(), 3);
    QCOMPARE(fixture::fileBytes(m_path), before);

    QVERIFY(setReadOnly(false));
    record(store, learner, 7, 7);
    QVERIFY(store.waitForWrites());
    QCOMPARE(numbersIn(m_path), oneTo(7));
    QTRY_COMPARE(store.writeFault().fault, Fault::None);
    QCOMPARE(store.createLearner(QStringLiteral("Šárka")).problem, NameProblem::None);
    QCOMPARE(fixture::integrityOf(m_path), QStringLiteral("ok"));
}

// Two stores in one process, each with its writer thread, on one learner.
void TestWrites::twoStoresWriteAtOnce()
{
    LearnerId learner = 0;
    {
        ProgressStore store(m_path);
        learner = store.createLearner(kLearner).id;
    }
    ProgressStore first(m_path);
    ProgressStore second(m_path);
    for (int n = 1; n <= 100; ++n) {
        record(first, learner, n, n);
        record(second, learner, 1000 + n, 1000 + n);
    }
    QVERIFY(first.waitForWrites(60000));
    QVERIFY(second.waitForWrites(60000));
    QCOMPARE(first.writeFault().fault, Fault::None);
    QCOMPARE(second.writeFault().fault, Fault::None);

    QList<int> numbers = numbersIn(m_path);
    std::sort(numbers.begin(), numbers.end());
    QList<int> expected = oneTo(100);
    for (int n = 1; n <= 100; ++n)
        expected << 1000 + n;
    QCOMPARE(numbers, expected);
    // Each copy's confusions added up, none overwritten: every third answer
    // was D given for B.
    QCOMPARE(fixture::countIn(m_path, QStringLiteral("SELECT times FROM confusion")), qint64(66));
    QCOMPARE(fixture::integrityOf(m_path), QStringLiteral("ok"));
}

// Two copies of the program started together on a file that does not exist
// yet: both set it up, both take the same learner, every answer lands.
void TestWrites::twoProgramsWriteAtOnce()
{
    QProcess first;
    QProcess second;
    const QStringList arguments{m_path, kLearner, QStringLiteral("150"), QStringLiteral("0")};
    first.start(QStringLiteral(ANSWER_WRITER), arguments);
    second.start(QStringLiteral(ANSWER_WRITER), arguments);
    QVERIFY(first.waitForFinished(120000));
    QVERIFY(second.waitForFinished(120000));
    QVERIFY2(first.exitCode() == 0, first.readAllStandardError().constData());
    QVERIFY2(second.exitCode() == 0, second.readAllStandardError().constData());

    QList<int> numbers = numbersIn(m_path);
    std::sort(numbers.begin(), numbers.end());
    QList<int> expected;
    for (int n = 1; n <= 150; ++n)
        expected << n << n;
    QCOMPARE(numbers, expected);
    QCOMPARE(fixture::countIn(m_path, QStringLiteral("SELECT count(*) FROM learner")), qint64(1));
    QCOMPARE(fixture::countIn(m_path, QStringLiteral("SELECT sum(times) FROM confusion")),
             qint64(2 * 37));
    QCOMPARE(fixture::integrityOf(m_path), QStringLiteral("ok"));
}

void TestWrites::answersOfALearnerDeletedElsewhereAreDropped()
{
    ProgressStore here(m_path);
    const LearnerId learner = here.createLearner(kLearner).id;
    const LearnerId other = here.createLearner(QStringLiteral("Šárka")).id;
    here.setCurrentLearner(learner);
    record(here, learner, 1, 3);
    QVERIFY(here.waitForWrites());

    ProgressStore elsewhere(m_path);
    QCOMPARE(elsewhere.deleteLearner(learner).fault, Fault::None);
    record(here, learner, 4, 6);
    record(here, other, 7, 7);
    QVERIFY(here.waitForWrites());
    QCoreApplication::processEvents();
    QCOMPARE(here.writeFault().fault, Fault::None);
    QCOMPARE(numbersIn(m_path), QList<int>{7});
    QCOMPARE(fixture::integrityOf(m_path), QStringLiteral("ok"));
}

void TestWrites::killedWhileWritingLosesAtMostTheLastAnswer_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("waitMs");

    QTest::newRow("after the first answer") << 1 << 0;
    QTest::newRow("as the 4th answer is given") << 4 << 0;
    QTest::newRow("after the 7th answer") << 7 << 60;
    QTest::newRow("after the 11th answer") << 11 << 120;
}

// The writer gives an answer every 150 ms, as a quick learner would; the
// test kills it at once, or part of the way to the next answer. The file
// holds every answer but possibly the last given, whole, with the item
// states those answers give, and the next start is that learner.
void TestWrites::killedWhileWritingLosesAtMostTheLastAnswer()
{
    QFETCH(int, given);
    QFETCH(int, waitMs);

    QProcess writer;
    writer.start(QStringLiteral(ANSWER_WRITER),
                 {m_path, kLearner, QStringLiteral("1000"), QStringLiteral("150")});
    QVERIFY(writer.waitForStarted());
    int last = 0;
    while (last < given) {
        QVERIFY2(writer.waitForReadyRead(20000), writer.readAllStandardError().constData());
        while (writer.canReadLine())
            last = writer.readLine().trimmed().toInt();
    }
    QTest::qSleep(waitMs);
    ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
    QVERIFY(writer.waitForFinished());
    while (writer.canReadLine())
        last = writer.readLine().trimmed().toInt();

    QCOMPARE(fixture::integrityOf(m_path), QStringLiteral("ok"));
    const QList<int> numbers = numbersIn(m_path);
    QCOMPARE(numbers, oneTo(static_cast<int>(numbers.size())));
    QVERIFY2(numbers.size() >= last - 1,
             qPrintable(QStringLiteral("%1 of %2 answers kept").arg(numbers.size()).arg(last)));

    // The boxes and days of the last answer kept.
    const int kept = static_cast<int>(numbers.size());
    ProgressStore store(m_path);
    QVERIFY(store.currentLearner());
    if (kept == 0)
        return;
    const QString letter(QChar(u'A' + kept % 26));
    const qint64 at = fixture::countIn(
        m_path, QStringLiteral("SELECT at FROM answer WHERE response_ms = %1").arg(kept));
    const progress::LearnerProgress progress = store.progress(*store.currentLearner());
    const auto item = std::find_if(progress.items.begin(), progress.items.end(),
                                   [&](const progress::ItemState& s) { return s.item == letter; });
    QVERIFY(item != progress.items.end());
    QCOMPARE(item->answeredMs, std::optional<qint64>(at));
    QCOMPARE(item->box, kept % 4 != 0 ? 3 : 2);
}

// Answers given faster than they can be written, the program killed at a
// moment of chance, three times over on one file: each time the file stays
// whole and holds the first answers of the run, in order, with no gap.
void TestWrites::killedAtAnyMomentLeavesAWholeFile()
{
    qint64 before = 0;
    for (int round = 0; round < 3; ++round) {
        QProcess writer;
        writer.start(QStringLiteral(ANSWER_WRITER),
                     {m_path, kLearner, QStringLiteral("5000"), QStringLiteral("0")});
        QVERIFY(writer.waitForStarted());
        QVERIFY(writer.waitForReadyRead(20000));
        QTest::qSleep(static_cast<int>(QRandomGenerator::global()->bounded(50, 400)));
        ::kill(static_cast<pid_t>(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished());

        QCOMPARE(fixture::integrityOf(m_path), QStringLiteral("ok"));
        const QList<int> numbers = numbersIn(m_path, QStringLiteral("id > %1").arg(before));
        QCOMPARE(numbers, oneTo(static_cast<int>(numbers.size())));
        before = fixture::countIn(m_path, QStringLiteral("SELECT max(id) FROM answer"));
    }
}

QTEST_GUILESS_MAIN(TestWrites)
#include "tst_writes.moc"
