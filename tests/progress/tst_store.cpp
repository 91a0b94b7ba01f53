// The learners' file: what is kept and read back, how a start treats a file
// that is missing, empty, newer or unreadable, learners' names, deleting a
// learner, review counted in local days, settings of other versions, and the
// daily backups. Every case runs on real files in a folder of its own.

#include "ProgressFixture.h"
#include "progress/Backup.h"
#include "progress/LearnerName.h"
#include "progress/LocalDays.h"
#include "progress/Schema.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <ctime>

using progress::Answer;
using progress::AnswerVoice;
using progress::Counted;
using progress::Fault;
using progress::ItemState;
using progress::LearnerId;
using progress::NameProblem;
using progress::ProgressStore;

// Drives ProgressStore on real files in a fresh temporary folder per test and checks what it
// writes and what it refuses. A store with no learners creates nothing, one store's file reads
// back identically in the next, empty files are set up, and newer or damaged files are refused or
// moved aside. Setup often writes through one store, waits for its writes and closes it in a
// block, then opens a second store or a raw Connection on the same path, so each check sees only
// what reached the file. Name checking, per-learner deletion, due days in the Prague calendar,
// tolerant reading of settings and rotation of daily backups are covered as well.
Q_DECLARE_METATYPE(progress::NameProblem)

namespace
{

// A name with diacritics, the first learner in most tests and the one that other spellings are
// compared with in the uniqueness test.
const QString kSarka = QStringLiteral("Šárka Nováková");

// A file with one learner, current, and `answers` answers, as an earlier run
// leaves it. Beyond the first few, the answers go in in one transaction, as
// the store would take minutes to commit them one by one.
LearnerId writeEarlierRun(const QString& path, int answers)
{
    LearnerId learner = 0;
    {
        ProgressStore store(path);
        learner = store.createLearner(kSarka).id;
        store.setCurrentLearner(learner);
        // At most five answers go through the store, each one committed on its own.
        for (int n = 1; n <= std::min(answers, 5); ++n) {
            const Answer answer = fixture::listeningAnswer(n);
            store.recordAnswer(learner, answer, fixture::listeningEffects(answer, 3));
        }
        // The store closes at the end of the block, after its writes land, before a raw connection
        // touches the file.
        store.waitForWrites();
    }
    if (answers > 5) {
        progress::Connection db(path, progress::Connection::Access::ReadWrite, 1000);
        // The recursive CTE yields i from 6 up to answers inclusive, so the file ends with exactly
        // answers answers: 20 gives 5 plus 15. Each gets time 1700000000000 + i and response time
        // i; the first placeholder is the upper bound and the second the learner.
        db.run(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 6 UNION ALL SELECT i + 1 FROM n"
                           " WHERE i < ?)"
                           " INSERT INTO answer (learner, at, mode, asked, given, correct, voice,"
                           " response_ms) SELECT ?, 1700000000000 + i, mode.id, 'B', 'b', 1, 1, i"
                           " FROM n, mode WHERE mode.key = 'listening'"),
            {answers, learner});
    }
    return learner;
}

QStringList tablesOf(const QString& path)
{
    // Lists tables and indexes by name; a schema that cannot be read gives an empty list instead
    // of stopping the test.
    progress::Connection db(path, progress::Connection::Access::ReadOnly, 1000);
    QStringList names;
    for (const QVariantList& row :
         db.rows(QStringLiteral("SELECT name FROM sqlite_schema ORDER BY name"))
             .value_or(std::vector<QVariantList>{}))
        names << row.front().toString();
    return names;
}

QStringList filesIn(const QString& folder)
{
    // Directories are listed too, so a backups folder or any file beside the database shows up in
    // comparisons.
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// Parses in local time, which main sets to Prague.
qint64 localMs(const QString& dateTime)
{
    return QDateTime::fromString(dateTime, QStringLiteral("yyyy-MM-dd HH:mm")).toMSecsSinceEpoch();
}

} // namespace

// QtTest runs each private slot as a test, with its _data slot supplying the rows.
class TestStore : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void nothingIsCreatedWithoutALearner();
    void aStartWithNobodyChosenWritesNothing();
    void roundTripOfEveryField();
    void emptyFileSetUpAsCurrent_data();
    void emptyFileSetUpAsCurrent();
    void newerFileRefusedAndLeftUntouched();
    void unreadableFileMovedAside_data();
    void unreadableFileMovedAside();
    void learnerNames_data();
    void learnerNames();
    void namesAreUniqueWhateverTheCase_data();
    void namesAreUniqueWhateverTheCase();
    void deletingALearnerDeletesTheirRowsOnly();
    void dueInLocalCalendarDays_data();
    void dueInLocalCalendarDays();
    void settingsOfOtherVersionsAreRead();
    void dailyBackupKeepsTheLastSeven();

private:
    // m_folder is a data subfolder that init does not create, so tests can tell whether the store
    // created it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
    QString m_path;
};

void TestStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = m_dir->filePath(QStringLiteral("data"));
    m_path = m_folder + QStringLiteral("/progress.sqlite");
}

// Everything a run without learners may ask of the store, on a folder that
// does not exist: afterwards it still does not.
void TestStore::nothingIsCreatedWithoutALearner()
{
    {
        ProgressStore store(m_path);
        QCOMPARE(store.openFault().fault, Fault::None);
        QVERIFY(store.learners().empty());
        QCOMPARE(store.currentLearner(), std::nullopt);
        store.setCurrentLearner(std::nullopt);
        // Learner 1 does not exist; every call below must answer empty or do nothing rather than
        // create the file to record something.
        QCOMPARE(store.progress(1).items.size(), std::size_t(0));
        QCOMPARE(store.dueCount(1, progress::localToday()), 0);
        store.recordAnswer(1, fixture::listeningAnswer(1), {});
        store.recordSeries(1, {0, QStringLiteral("listening"), QStringLiteral("1")});
        store.saveSettings(1, {});
        store.startDailyBackup();
        // No backup runs without a file, so there is no outcome to wait for.
        QCOMPARE(store.waitForBackup(), std::nullopt);
        QVERIFY(store.waitForWrites());
        QVERIFY(store.answers(1, 0, LLONG_MAX).empty());
    }
    // Both the data folder and anything else in the temporary folder must still be absent.
    QVERIFY(!QFileInfo::exists(m_folder));
    QVERIFY(filesIn(m_dir->path()).isEmpty());
}

// With a file of learners, a run in which nobody is chosen reads who is
// current and changes not a byte of the file.
void TestStore::aStartWithNobodyChosenWritesNothing()
{
    {
        ProgressStore store(m_path);
        QCOMPARE(store.createLearner(kSarka).problem, NameProblem::None);
    }
    // Compared byte for byte and by folder listing, so even a -wal or -shm file or a backups
    // folder left behind fails the test.
    const QByteArray before = fixture::fileBytes(m_path);
    const QStringList filesBefore = filesIn(m_folder);
    {
        ProgressStore store(m_path);
        QCOMPARE(store.currentLearner(), std::nullopt);
        // Choosing nobody when nobody is current must not write the choice back.
        store.setCurrentLearner(std::nullopt);
        store.startDailyBackup();
        QVERIFY(store.waitForWrites());
    }
    QCOMPARE(fixture::fileBytes(m_path), before);
    QCOMPARE(filesIn(m_folder), filesBefore);
}

void TestStore::roundTripOfEveryField()
{
    engine::Settings settings;
    settings.language = engine::Language::Slovak;
    settings.voice = engine::VoiceChoice::Female;
    settings.practice = {false, true, true, false, false, false, false, true, "bdpv7ěš"};
    settings.speechPause = 2000;
    settings.letterGap = 1500;
    // Dictation values with diacritics, an apostrophe, digits and spaces must read back unchanged.
    settings.dictation = {
        {"emails", "codes"}, {"Šárka Nováková", "O'Neill", "SW1A 1AA"}, "třída 4.txt"};

    const qint64 t = 1715000000000;
    // Six answers covering every voice, an untimed answer, a zero time and a lower-case asked
    // item. The second answer also moves D, which is never asked, to box 2, and the dictation
    // answer changes no item.
    const std::vector<std::pair<Answer, progress::AnswerEffects>> given{
        {{t + 1000, "listening", "B", "b", true, AnswerVoice::Male, 812},
         {{{"B", 3}}, Counted::Heard}},
        {{t + 2000, "listening", "B", "D", false, AnswerVoice::Female, 1530},
         {{{"B", 1}, {"D", 2}}, Counted::Heard}},
        {{t + 3000, "groups", "v", "_", false, AnswerVoice::Female, std::nullopt},
         {{{"V", 2}}, Counted::Heard}},
        {{t + 4000, "reading", "E", QString(), true, AnswerVoice::None, 640},
         {{{"E", 3}}, Counted::Read}},
        {{t + 5000, "reading", "E", QString(), false, AnswerVoice::None, 2100},
         {{{"E", 1}}, Counted::Read}},
        {{t + 6000, "dictation", "7", "1", false, AnswerVoice::Male, 0}, {{}, Counted::Nothing}},
    };
    // The last series has a null grade, which must read back equal to what was given.
    const std::vector<progress::SeriesEnd> series{
        {t + 7000, "listening", "2+"}, {t + 8000, "groups", "5"}, {t + 9000, "reading", QString()}};

    LearnerId lubo = 0;
    std::vector<progress::Learner> learners;
    {
        ProgressStore store(m_path);
        const LearnerId sarka = store.createLearner(kSarka).id;
        lubo = store.createLearner(QStringLiteral("Ľubo")).id;
        QVERIFY(sarka > 0 && lubo > 0 && sarka != lubo);
        store.setCurrentLearner(lubo);
        store.saveSettings(lubo, settings);
        for (const auto& [answer, effects] : given)
            store.recordAnswer(lubo, answer, effects);
        for (const progress::SeriesEnd& end : series)
            store.recordSeries(lubo, end);
        learners = store.learners();
        // The learner list is taken before the store closes and compared with the next run's list,
        // createdMs included.
        QVERIFY(store.waitForWrites());
    }

    ProgressStore store(m_path);
    QCOMPARE(store.openFault().fault, Fault::None);
    QVERIFY(store.learners() == learners);
    QCOMPARE(learners.size(), std::size_t(2));
    QCOMPARE(learners[0].name, kSarka);
    QCOMPARE(learners[1].name, QStringLiteral("Ľubo"));
    // createdMs is the creation time, within a minute of now.
    QVERIFY(std::abs(learners[1].createdMs - QDateTime::currentMSecsSinceEpoch()) < 60000);
    QCOMPARE(store.currentLearner(), std::optional<LearnerId>(lubo));

    const progress::LearnerProgress kept = store.progress(lubo);
    QVERIFY(kept.settings == settings);
    // Items come back sorted by name, each with its box and, by these values, the time of its last
    // answer and of its last right one: B was right at t+1000 and last answered at t+2000. D was
    // never asked, so it keeps box 2 with neither time; V was never right.
    const std::vector<ItemState> items{{"B", 1, t + 2000, t + 1000},
                                       {"D", 2, std::nullopt, std::nullopt},
                                       {"E", 1, t + 5000, t + 4000},
                                       {"V", 2, t + 3000, std::nullopt}};
    QVERIFY(kept.items == items);
    using Count = engine::Confusions::AnswerCount;
    // Only wrong answers counted as heard give confusion pairs: B taken for D and V for '_', once
    // each. The dictation answer, counted as Nothing, adds none.
    QVERIFY(kept.confusions.answerCounts() == (std::vector<Count>{{'B', 'D', 1}, {'V', '_', 1}}));
    // E's two reading answers, one right and one wrong, make the only reading count.
    QVERIFY(kept.confusions.readingCounts() ==
            (std::vector<engine::Confusions::ReadingCount>{{'E', 1, 1}}));

    std::vector<Answer> answers;
    // The log reads asked items back in upper case, so the groups answer's 'v' is expected as 'V'.
    for (auto [answer, effects] : given) {
        answer.asked = answer.asked.toUpper();
        answers.push_back(answer);
    }
    QVERIFY(store.answers(lubo, 0, LLONG_MAX) == answers);
    // The range includes its start and excludes its end: t+2000 to t+5000 returns the answers at
    // t+2000, t+3000 and t+4000.
    QVERIFY(store.answers(lubo, t + 2000, t + 5000) ==
            std::vector<Answer>(answers.begin() + 1, answers.begin() + 4));
    QVERIFY(store.series(lubo, 0, LLONG_MAX) == series);
    // Šárka answered nothing, so her log is empty.
    QVERIFY(store.answers(learners[0].id, 0, LLONG_MAX).empty());
}

void TestStore::emptyFileSetUpAsCurrent_data()
{
    QTest::addColumn<bool>("withHeader");
    QTest::newRow("no bytes") << false;
    QTest::newRow("SQLite, version 0, no tables") << true;
}

void TestStore::emptyFileSetUpAsCurrent()
{
    QFETCH(bool, withHeader);
    // The folder is made here because the file is written directly, not through the store.
    QDir().mkpath(m_folder);
    if (withHeader) {
        // Creating and dropping a table leaves a valid SQLite file with no tables and user_version
        // 0.
        progress::Connection db(m_path, progress::Connection::Access::ReadWriteCreate, 1000);
        QVERIFY(db.run(QStringLiteral("CREATE TABLE scratch (x)")));
        QVERIFY(db.run(QStringLiteral("DROP TABLE scratch")));
    } else {
        // Opening for writing creates a zero-byte file.
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(fixture::valueIn(m_path, QStringLiteral("PRAGMA user_version")).toInt(), 0);

    {
        ProgressStore store(m_path);
        // Neither form counts as unreadable; the store sets up both as a new file.
        QCOMPARE(store.openFault().fault, Fault::None);
        QVERIFY(store.learners().empty());
        QCOMPARE(store.createLearner(kSarka).problem, NameProblem::None);
    }
    QCOMPARE(fixture::valueIn(m_path, QStringLiteral("PRAGMA user_version")).toInt(),
             progress::kSchemaVersion);
    QCOMPARE(fixture::valueIn(m_path, QStringLiteral("PRAGMA application_id")).toInt(),
             progress::kApplicationId);
    QCOMPARE(fixture::valueIn(m_path, QStringLiteral("PRAGMA journal_mode")).toString(),
             QStringLiteral("wal"));
    // The exact list includes indexes and SQLite's automatic indexes for the learner and mode
    // tables, so any table or index added to the schema has to be added here.
    QCOMPARE(tablesOf(m_path),
             (QStringList{"answer", "answer_by_learner_time", "confusion", "day_total", "heard_as",
                          "item", "item_time", "item_total", "learner", "meta", "mode", "reading",
                          "series", "series_by_learner_time", "setting",
                          "sqlite_autoindex_learner_1", "sqlite_autoindex_mode_1"}));
}

// Not a byte changes, and no file appears beside it.
void TestStore::newerFileRefusedAndLeftUntouched()
{
    // Twenty answers give the file real content before it is marked newer.
    const LearnerId learner = writeEarlierRun(m_path, 20);
    {
        progress::Connection db(m_path, progress::Connection::Access::ReadWrite, 1000);
        // One version above the one this build knows.
        QVERIFY(
            db.run(QStringLiteral("PRAGMA user_version = %1").arg(progress::kSchemaVersion + 1)));
    }
    const QByteArray before = fixture::fileBytes(m_path);
    const QStringList filesBefore = filesIn(m_folder);
    {
        ProgressStore store(m_path);
        QCOMPARE(store.openFault().fault, Fault::NewerFile);
        // The detail carries the path of the refused file.
        QCOMPARE(store.openFault().detail, m_path);
        QVERIFY(store.isRefused());
        QCOMPARE(store.currentLearner(), std::nullopt);
        QVERIFY(store.learners().empty());
        // Every write must be refused with the same fault instead of touching the file; the calls
        // after it are checked only by the unchanged bytes and folder below.
        const ProgressStore::NameOutcome created = store.createLearner(QStringLiteral("Ľubo"));
        QCOMPARE(created.problem, NameProblem::NotSaved);
        QCOMPARE(created.fault.fault, Fault::NewerFile);
        QCOMPARE(store.deleteLearner(learner).fault, Fault::NewerFile);
        store.setCurrentLearner(learner);
        store.recordAnswer(learner, fixture::listeningAnswer(1), {});
        store.startDailyBackup();
        QVERIFY(store.waitForWrites());
    }
    QCOMPARE(fixture::fileBytes(m_path), before);
    QCOMPARE(filesIn(m_folder), filesBefore);
}

void TestStore::unreadableFileMovedAside_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("truncated") << "truncated";
    // Only answers lost: the start's reads alone would find nothing wrong.
    QTest::newRow("its last pages cut off") << "tail";
    QTest::newRow("cut in the middle of a page") << "cut";
    QTest::newRow("random bytes") << "random";
    QTest::newRow("a header that is not SQLite") << "header";
    QTest::newRow("pages overwritten") << "pages";
    QTest::newRow("another program's database") << "foreign";
}

void TestStore::unreadableFileMovedAside()
{
    QFETCH(QString, damage);
    // 3000 answers make the file span more than ten 4096-byte pages, so whole pages can be cut.
    writeEarlierRun(m_path, 3000);
    QByteArray bytes = fixture::fileBytes(m_path);
    // 4096 bytes is SQLite's default page size.
    const qsizetype page = 4096;
    QVERIFY(bytes.size() > 10 * page);
    if (damage == QLatin1String("truncated")) {
        // Keeps the first half of the whole pages, rounded down: a file of 51 pages keeps 25.
        bytes.truncate(bytes.size() / page / 2 * page);
    } else if (damage == QLatin1String("tail")) {
        bytes.chop(2 * page);
    } else if (damage == QLatin1String("cut")) {
        // Cutting 100 bytes ends the file inside its last page.
        bytes.chop(100);
    } else if (damage == QLatin1String("random")) {
        // Four pages of seeded random bytes, so the header is gone too.
        bytes.resize(4 * page);
        QRandomGenerator random(31);
        for (char& b : bytes)
            b = static_cast<char>(random.bounded(256));
    } else if (damage == QLatin1String("header")) {
        // Overwrites the 16-byte string that opens every SQLite file.
        bytes.replace(0, 16, QByteArray("PK\x03\x04 not a database", 16));
    } else if (damage == QLatin1String("pages")) {
        // Keeps the first page, which holds the header and the schema's root, and fills every
        // later page with 0xff bytes.
        bytes.replace(page, bytes.size() - page, QByteArray(bytes.size() - page, '\xff'));
    } else {
        // A valid SQLite database made from scratch, with none of the store's tables.
        QFile::remove(m_path);
        progress::Connection db(m_path, progress::Connection::Access::ReadWriteCreate, 1000);
        QVERIFY(db.run(QStringLiteral("CREATE TABLE notes (text)")));
        QVERIFY(db.run(QStringLiteral("INSERT INTO notes VALUES ('shopping')")));
    }
    // The damaged bytes are written back over the file; for the foreign database its own bytes are
    // read instead, so the moved file can be compared with them.
    if (damage != QLatin1String("foreign")) {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    } else {
        bytes = fixture::fileBytes(m_path);
    }

    ProgressStore store(m_path);
    // The file is renamed beside the original with a date and time in its name, and a new file
    // takes its place.
    QCOMPARE(store.openFault().fault, Fault::MovedAside);
    const QString kept = store.openFault().detail;
    QCOMPARE(QFileInfo(kept).absolutePath(), QFileInfo(m_path).absolutePath());
    QVERIFY2(QRegularExpression(QStringLiteral("/progress-unreadable-\\d{4}-\\d{2}-\\d{2}-\\d{6}"
                                               "\\.sqlite$"))
                 .match(kept)
                 .hasMatch(),
             qPrintable(kept));
    // The moved file holds exactly the bytes the damage left.
    QCOMPARE(fixture::fileBytes(kept), bytes);
    QCOMPARE(store.currentLearner(), std::nullopt);
    QVERIFY(store.learners().empty());
    // The new file accepts a learner and passes an integrity check.
    QCOMPARE(store.createLearner(kSarka).problem, NameProblem::None);
    QCOMPARE(store.learners().size(), std::size_t(1));
    QCOMPARE(fixture::integrityOf(m_path), QStringLiteral("ok"));
}

void TestStore::learnerNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<NameProblem>("problem");
    QTest::addColumn<QString>("kept");

    const auto times = [](const QString& s, int n) { return s.repeated(n); };
    QTest::newRow("diacritics") << kSarka << NameProblem::None << kSarka;
    // Spaces and tabs around a name are trimmed.
    QTest::newRow("spaces around") << "  Ľubo \t" << NameProblem::None << "Ľubo";
    QTest::newRow("one letter") << "X" << NameProblem::None << "X";
    // An S followed by a combining caron is kept as the single precomposed Š.
    QTest::newRow("a combining háček, composed")
        << QStringLiteral("S\u030Carka") << NameProblem::None << QStringLiteral("Šarka");
    QTest::newRow("empty") << "" << NameProblem::Blank << "";
    QTest::newRow("spaces") << "   " << NameProblem::Blank << "";
    // Zero-width space, no-break space and word joiner count as blank, but unlike plain spaces the
    // check gives them back untrimmed.
    QTest::newRow("invisible characters")
        << QStringLiteral("\u200B\u00A0\u2060") << NameProblem::Blank
        << QStringLiteral("\u200B\u00A0\u2060");
    QTest::newRow("40 letters") << times("ž", 40) << NameProblem::None << times("ž", 40);
    QTest::newRow("41 letters") << times("ž", 41) << NameProblem::TooLong << times("ž", 41);
    // Z with a combining overlay does not compose, so each letter stays two code units; 40 of
    // them, 80 code units, still pass, so the length is counted in letters rather than code units.
    QTest::newRow("40 letters with a mark that does not compose")
        << times(QStringLiteral("Z\u0335"), 40) << NameProblem::None
        << times(QStringLiteral("Z\u0335"), 40);
    QTest::newRow("41 letters with a mark that does not compose")
        << times(QStringLiteral("Z\u0335"), 41) << NameProblem::TooLong
        << times(QStringLiteral("Z\u0335"), 41);
    const QString family = QStringLiteral("\U0001F469\u200D\U0001F469\u200D\U0001F467");
    // Each family is five code points joined by zero-width joiners; 40 of them pass, so each
    // counts as one letter.
    QTest::newRow("40 emoji families")
        << times(family, 40) << NameProblem::None << times(family, 40);
    // A single letter with a thousand accents is still too long; the first accent composes with
    // the a, leaving 999 marks.
    QTest::newRow("one letter with a thousand marks")
        << QStringLiteral("a") + times(QStringLiteral("\u0301"), 1000) << NameProblem::TooLong
        << QStringLiteral("á") + times(QStringLiteral("\u0301"), 999);
    // Control characters inside a name are refused, although a tab at its ends is trimmed.
    QTest::newRow("a tab inside") << "Anna\tNová" << NameProblem::ControlCharacter << "Anna\tNová";
    QTest::newRow("a line break inside")
        << "Anna\nNová" << NameProblem::ControlCharacter << "Anna\nNová";
}

// As checked alone, then as the file takes it: created and read back in its
// kept form, or refused with nothing written.
void TestStore::learnerNames()
{
    QFETCH(QString, typed);
    QFETCH(NameProblem, problem);
    QFETCH(QString, kept);

    const progress::NameCheck check = progress::checkName(typed);
    QCOMPARE(check.problem, problem);
    QCOMPARE(check.name, kept);

    ProgressStore store(m_path);
    const ProgressStore::NameOutcome created = store.createLearner(typed);
    QCOMPARE(created.problem, problem);
    // A refused name writes nothing, not even the file.
    if (problem != NameProblem::None) {
        QVERIFY(!QFileInfo::exists(m_path));
        return;
    }
    QCOMPARE(store.learners().size(), std::size_t(1));
    QCOMPARE(store.learners().front().name, kept);
    // The same name plus a space trims to the learner's own name, which does not count as taken.
    QCOMPARE(store.renameLearner(created.id, typed + QStringLiteral(" ")).problem,
             NameProblem::None);
    // A blank rename is refused and leaves the kept name as it was.
    QCOMPARE(store.renameLearner(created.id, QStringLiteral(" ")).problem, NameProblem::Blank);
    QCOMPARE(store.learners().front().name, kept);
}

void TestStore::namesAreUniqueWhateverTheCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<NameProblem>("asNew");
    QTest::addColumn<NameProblem>("asRenamedLubo");

    QTest::newRow("the same") << kSarka << NameProblem::Taken << NameProblem::Taken;
    // Names are compared regardless of case and of composed or decomposed accents.
    QTest::newRow("lower case") << "šárka nováková" << NameProblem::Taken << NameProblem::Taken;
    QTest::newRow("upper case") << "ŠÁRKA NOVÁKOVÁ" << NameProblem::Taken << NameProblem::Taken;
    QTest::newRow("decomposed") << QStringLiteral("S\u030Ca\u0301rka Nova\u0301kova\u0301")
                                << NameProblem::Taken << NameProblem::Taken;
    // Diacritics matter: Sarka is a different name from Šárka.
    QTest::newRow("without diacritics")
        << "Sarka Novakova" << NameProblem::None << NameProblem::None;
    // Lubo may take his own name in another case, but a new learner may not.
    QTest::newRow("Ľubo's own, in another case")
        << "ĽUBO" << NameProblem::Taken << NameProblem::None;
}

void TestStore::namesAreUniqueWhateverTheCase()
{
    QFETCH(QString, name);
    QFETCH(NameProblem, asNew);
    QFETCH(NameProblem, asRenamedLubo);

    ProgressStore store(m_path);
    QCOMPARE(store.createLearner(kSarka).problem, NameProblem::None);
    const LearnerId lubo = store.createLearner(QStringLiteral("Ľubo")).id;
    QCOMPARE(store.renameLearner(lubo, name).problem, asRenamedLubo);
    // Where the rename was allowed Lubo is renamed back, so the create below is checked against
    // Šárka and Ľubo only.
    if (asRenamedLubo == NameProblem::None)
        QCOMPARE(store.renameLearner(lubo, QStringLiteral("Ľubo")).problem, NameProblem::None);
    QCOMPARE(store.createLearner(name).problem, asNew);
    // A refused create leaves two learners and an accepted one makes three.
    QCOMPARE(store.learners().size(), std::size_t(asNew == NameProblem::None ? 3 : 2));
}

void TestStore::deletingALearnerDeletesTheirRowsOnly()
{
    // The tables holding per-learner rows that this setup fills.
    const QStringList tables{"answer", "series", "item", "confusion", "reading", "setting"};
    LearnerId sarka = 0;
    LearnerId lubo = 0;
    {
        ProgressStore store(m_path);
        sarka = store.createLearner(kSarka).id;
        lubo = store.createLearner(QStringLiteral("Ľubo")).id;
        // Both learners get the same rows, so a delete that reached Šárka's rows would show as her
        // missing rows.
        for (const LearnerId learner : {sarka, lubo}) {
            store.saveSettings(learner, {});
            for (int n = 1; n <= 6; ++n) {
                const Answer answer = fixture::listeningAnswer(n);
                store.recordAnswer(learner, answer, fixture::listeningEffects(answer, 2));
            }
            // The only answer counted as read, which gives both learners rows in the reading
            // table.
            store.recordAnswer(learner, {0, "reading", "E", "", false, AnswerVoice::None, 900},
                               {{{"E", 1}}, Counted::Read});
            store.recordSeries(learner, {0, "listening", "3-"});
        }
        store.setCurrentLearner(lubo);
        QVERIFY(store.waitForWrites());
        // Each table must hold Lubo's rows before the delete, or the zero counts afterwards would
        // prove nothing.
        for (const QString& table : tables)
            QVERIFY2(fixture::countIn(m_path,
                                      QStringLiteral("SELECT count(*) FROM %1 WHERE learner = %2")
                                          .arg(table)
                                          .arg(lubo)) > 0,
                     qPrintable(table));

        QCOMPARE(store.deleteLearner(lubo).fault, Fault::None);
        // Deleting the current learner clears the choice.
        QCOMPARE(store.currentLearner(), std::nullopt);
        QCOMPARE(store.learners().size(), std::size_t(1));
        QVERIFY(store.progress(lubo).items.empty());
        QVERIFY(store.waitForWrites());
    }
    for (const QString& table : tables) {
        const QString count =
            QStringLiteral("SELECT count(*) FROM %1 WHERE learner = %2").arg(table);
        QVERIFY2(fixture::countIn(m_path, count.arg(lubo)) == 0, qPrintable(table));
        QVERIFY2(fixture::countIn(m_path, count.arg(sarka)) > 0, qPrintable(table));
    }
    ProgressStore store(m_path);
    // The cleared choice was written, so the next run has nobody current either.
    QCOMPARE(store.currentLearner(), std::nullopt);
    QCOMPARE(store.progress(sarka).items.size(), std::size_t(3)); // B, D given for it, and E
}

void TestStore::dueInLocalCalendarDays_data()
{
    QTest::addColumn<QString>("answered"); // local time, Europe/Prague
    QTest::addColumn<int>("box");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("due");

    // Box 3 comes due on the fourth calendar day: answered on 1 May, it is due on 5 May, not 4
    // May.
    QTest::newRow("box 3, late on day 0, day 3")
        << "2024-05-01 23:59" << 3 << QDate(2024, 5, 4) << false;
    QTest::newRow("box 3, late on day 0, day 4")
        << "2024-05-01 23:59" << 3 << QDate(2024, 5, 5) << true;
    // Box 1 is due on the next calendar day and not on the same day.
    QTest::newRow("box 1, just after midnight, the next day")
        << "2024-05-01 00:01" << 1 << QDate(2024, 5, 2) << true;
    QTest::newRow("box 1, the same day") << "2024-05-01 00:01" << 1 << QDate(2024, 5, 1) << false;
    // From 23:30 on 30 March to 31 March is one calendar day, although 31 March is an hour short.
    QTest::newRow("box 1, over the spring change")
        << "2024-03-30 23:30" << 1 << QDate(2024, 3, 31) << true;
    // 27 October has 25 hours; counted in calendar days, box 2 is due on the 28th, two days after
    // answering.
    QTest::newRow("box 2, over the autumn change, one day")
        << "2024-10-26 00:30" << 2 << QDate(2024, 10, 27) << false;
    QTest::newRow("box 2, over the autumn change, two days")
        << "2024-10-26 00:30" << 2 << QDate(2024, 10, 28) << true;
    // Box 5 waits 14 days: from 25 December it is due on 8 January, across the new year.
    QTest::newRow("box 5, two weeks less a day")
        << "2024-12-25 12:00" << 5 << QDate(2025, 1, 7) << false;
    QTest::newRow("box 5, two weeks") << "2024-12-25 12:00" << 5 << QDate(2025, 1, 8) << true;
}

// A right answer kept in the file, read back by the next run: due by the
// calendar of the learner's time zone, not by 24-hour periods.
void TestStore::dueInLocalCalendarDays()
{
    QFETCH(QString, answered);
    QFETCH(int, box);
    QFETCH(QDate, today);
    QFETCH(bool, due);

    LearnerId learner = 0;
    {
        ProgressStore store(m_path);
        learner = store.createLearner(kSarka).id;
        store.setCurrentLearner(learner);
        store.recordAnswer(learner,
                           {localMs(answered), "listening", "M", "m", true, AnswerVoice::Male, 700},
                           {{{"M", box}}, Counted::Heard});
        QVERIFY(store.waitForWrites());
    }
    ProgressStore store(m_path);
    // dueCount and restoredBoxes take today as a Julian day number.
    QCOMPARE(store.dueCount(learner, today.toJulianDay()), due ? 1 : 0);
    const std::vector<engine::RestoredBox> boxes =
        store.restoredBoxes(learner, today.toJulianDay());
    QCOMPARE(boxes.size(), std::size_t(1));
    QCOMPARE(boxes.front().letter, 'M');
    // A due item comes back one box lower but not below 1: box 3 gives 2, and box 1 stays 1.
    QCOMPARE(boxes.front().box, due ? std::max(box - 1, 1) : box);
}

// Keys a later version adds, and values this one cannot read, are kept and
// passed over; a missing key gives its default.
void TestStore::settingsOfOtherVersionsAreRead()
{
    LearnerId learner = 0;
    {
        ProgressStore store(m_path);
        learner = store.createLearner(kSarka).id;
    }
    {
        // Rows go straight into the setting table, as another version might leave them.
        progress::Connection db(m_path, progress::Connection::Access::ReadWrite, 1000);
        const QString insert = QStringLiteral("INSERT INTO setting VALUES (?, ?, ?)");
        // pauseMs is a key this version does not know.
        QVERIFY(db.run(insert, {learner, "pauseMs", "300"}));
        QVERIFY(db.run(insert, {learner, "language", "de"}));
        QVERIFY(db.run(insert, {learner, "voice", "male"}));
        QVERIFY(db.run(insert, {learner, "practice.numbers", "1"}));
        // 'yes' is not read as true, so letters keeps its default.
        QVERIFY(db.run(insert, {learner, "practice.letters", "yes"}));
        QVERIFY(db.run(insert, {learner, "speechPause", "1300"})); // not a length offered
        QVERIFY(db.run(insert, {learner, "letterGapMs", "250"})); // a gap not offered
        // Blank lines of an own list are passed over.
        QVERIFY(db.run(insert, {learner, "dictation.ownList", "Anna\n\n  \nBob"}));
    }
    // Everything not set here stays at its default, so the unreadable values above must have been
    // passed over.
    engine::Settings expected;
    expected.voice = engine::VoiceChoice::Male;
    expected.practice.numbers = true;
    expected.dictation.ownItems = {"Anna", "Bob"};
    {
        ProgressStore store(m_path);
        QVERIFY(store.progress(learner).settings == expected);
        // The save below must leave the unknown pauseMs row in place.
        expected.language = engine::Language::English;
        store.saveSettings(learner, expected);
        QVERIFY(store.waitForWrites());
    }
    ProgressStore store(m_path);
    QVERIFY(store.progress(learner).settings == expected);
    // The unknown key survives the save with its value.
    QCOMPARE(
        fixture::valueIn(m_path, QStringLiteral("SELECT value FROM setting WHERE key = 'pauseMs'"))
            .toString(),
        QStringLiteral("300"));
}

void TestStore::dailyBackupKeepsTheLastSeven()
{
    // Ten answers now and one more each simulated day give the newest backup 19.
    const LearnerId learner = writeEarlierRun(m_path, 10);
    const QDate first(2025, 3, 1);
    for (int day = 0; day < 9; ++day) {
        // A new store each day, as a new run of the program opens one.
        ProgressStore store(m_path);
        // An answer without effects is still logged, so each backup holds one answer more than the
        // last.
        store.recordAnswer(learner, fixture::listeningAnswer(100 + day), {});
        QVERIFY(store.waitForWrites());
        // The date is passed in, so nine days can be simulated in one run.
        store.startDailyBackup(first.addDays(day));
        QCOMPARE(store.waitForBackup(), std::optional(progress::BackupOutcome::Made));
        // A second backup on the same day is not made.
        store.startDailyBackup(first.addDays(day));
        QCOMPARE(store.waitForBackup(), std::optional(progress::BackupOutcome::AlreadyToday));
    }
    QStringList expected;
    // Nine days were backed up, 1 to 9 March; only the last seven, 3 to 9 March, remain, named by
    // ISO date.
    for (int day = 2; day < 9; ++day)
        expected
            << QStringLiteral("progress-%1.sqlite").arg(first.addDays(day).toString(Qt::ISODate));
    QCOMPARE(filesIn(m_folder + QStringLiteral("/backups")), expected);

    const QString newest = progress::backupPath(m_path, first.addDays(8));
    QCOMPARE(fixture::integrityOf(newest), QStringLiteral("ok"));
    // The newest backup holds all nineteen answers, the one recorded just before it included.
    QCOMPARE(fixture::countIn(newest, QStringLiteral("SELECT count(*) FROM answer")), qint64(19));
    QCOMPARE(fixture::valueIn(newest, QStringLiteral("SELECT name FROM learner")).toString(),
             kSarka);
}

int main(int argc, char** argv)
{
    // The due days follow the local calendar; the cases are written for
    // Prague, with its summer time.
    qputenv("TZ", "Europe/Prague");
    // tzset makes the C library take up the TZ just set, before QCoreApplication starts or any due
    // day is computed.
    tzset();
    QCoreApplication app(argc, argv);
    TestStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_store.moc"
