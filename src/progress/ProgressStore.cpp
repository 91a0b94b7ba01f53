/*
 * Keeps learners and their progress in one SQLite file. open() looks at the file first, then opens
 * it to read and write, falls back to read-only, refuses a newer file, or moves a damaged one
 * aside and starts a fresh one. Reads go straight through m_db, guarded by ensureConnection. Each
 * learner's progress is loaded once into m_progress and updated there as answers arrive, while
 * answers, series, settings and sometimes the current learner are queued to a Writer. A daily
 * backup runs on its own idle-priority thread.
 */
#include "progress/ProgressStore.h"

#include "progress/Database.h"
#include "progress/FileHealth.h"
#include "progress/LearnerName.h"
#include "progress/LocalDays.h"
#include "progress/Schema.h"
#include "progress/SettingsRows.h"
#include "progress/Writer.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>

#include <algorithm>
#include <climits>

#include <pthread.h>
#include <sched.h>

namespace progress
{

namespace
{

int itemOrder(const QString& item)
{
    // Same order as the figures use: the engine's index, or kCharacterCount for anything else, so
    // unknown items come last.
    const int index = item.size() == 1 ? engine::Confusions::indexOf(item.front().unicode()) : -1;
    return index >= 0 ? index : engine::kCharacterCount;
}

char32_t firstCharacter(const QString& text)
{
    // Takes the first code point rather than the first UTF-16 unit, so a character outside the BMP
    // counts whole; empty text gives 0.
    const QList<uint> characters = text.toUcs4();
    return characters.isEmpty() ? 0 : characters.front();
}

int cappedCount(const QVariant& value)
{
    return static_cast<int>(std::clamp<qint64>(value.toLongLong(), 0, INT_MAX));
}

std::optional<qint64> timeOrNone(const QVariant& value)
{
    // SQL NULL stays none; unlike counts, times are not clamped.
    return value.isNull() ? std::nullopt : std::optional<qint64>(value.toLongLong());
}

AnswerVoice voiceOf(int stored)
{
    // Stored 1 and 2 map to the two voices; any other value, null included, reads as None.
    return stored == 1 ? AnswerVoice::Male : stored == 2 ? AnswerVoice::Female : AnswerVoice::None;
}

// The change an answer makes to a learner's progress, the same as the writer
// makes to the file.
void apply(LearnerProgress& progress, const Answer& answer, const AnswerEffects& effects, qint64 at)
{
    // Items are kept in upper case, so an answer asked as "a" and a box moved for "A" name the
    // same item.
    const QString asked = answer.asked.toUpper();
    // Every item whose box moved takes its new box, whether or not it was asked; only the asked
    // item gets its answered time, and its right time only when the answer was right.
    for (const ItemBox& moved : effects.boxes) {
        const QString item = moved.item.toUpper();
        if (item.isEmpty())
            continue;
        auto it = std::find_if(progress.items.begin(), progress.items.end(),
                               [&item](const ItemState& s) { return s.item == item; });
        // An item met for the first time starts at box 0 with no times, then takes its box below.
        if (it == progress.items.end()) {
            progress.items.push_back({item, 0, std::nullopt, std::nullopt});
            it = progress.items.end() - 1;
        }
        it->box = moved.box;
        if (item == asked) {
            it->answeredMs = at;
            if (answer.right)
                it->rightMs = at;
        }
    }
    // stable_sort keeps items of equal order (those outside the known set) in the order they had.
    std::stable_sort(progress.items.begin(), progress.items.end(),
                     [](const ItemState& a, const ItemState& b) {
                         return itemOrder(a.item) < itemOrder(b.item);
                     });
    // A heard answer counts the pair of asked and given characters; a read one counts only right
    // or wrong for the asked character.
    switch (effects.counted) {
    case Counted::Nothing:
        break;
    case Counted::Heard:
        progress.confusions.countAnswer(firstCharacter(asked), firstCharacter(answer.given));
        break;
    case Counted::Read:
        progress.confusions.countReading(firstCharacter(asked), answer.right);
        break;
    }
}

FaultReport cannotWrite(const QString& words)
{
    // Used when the file cannot be created or opened to write; the words become the report's
    // detail.
    return {Fault::NotSaved, FaultReason::ReadOnly, words};
}

} // namespace

ProgressStore::ProgressStore(const QString& filePath, QObject* parent)
    : ProgressStore(filePath, Limits{}, parent)
{
}

ProgressStore::ProgressStore(const QString& filePath, Limits limits, QObject* parent)
    : QObject(parent), m_path(QFileInfo(filePath).absoluteFilePath()), m_limits(limits)
{
    open();
}

ProgressStore::~ProgressStore()
{
    // The backup thread uses this object, so it is joined before the writer and the connection are
    // released.
    waitForBackup();
    m_writer.reset();
    m_db.reset();
}

QString ProgressStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/progress.sqlite");
}

void ProgressStore::open()
{
    const FileLook look = lookAt(m_path);
    switch (look.kind) {
    case FileLook::Kind::Missing:
        // No file yet: nothing is created until the first write needs it.
        m_state = State::Absent;
        return;
    case FileLook::Kind::Damaged:
        moveAsideAndStartFresh();
        return;
    case FileLook::Kind::Sqlite:
        // Refused before SQLite opens it, so not a byte of it changes.
        if (look.version > kSchemaVersion) {
            m_state = State::Refused;
            m_openFault = {Fault::NewerFile, FaultReason::None, m_path};
            return;
        }
        break;
    // An empty file is opened the same way as an SQLite file.
    case FileLook::Kind::Empty:
        break;
    }
    openExisting();
}

void ProgressStore::openExisting()
{
    auto db = std::make_unique<Connection>(m_path, Connection::Access::ReadWrite,
                                           m_limits.windowBusyTimeoutMs, m_limits.largestFileBytes);
    // A Damaged error at this point means the file is not a database even though its header passed
    // the look, so it is handled like a file that is not ours.
    SetUp result = db->isOpen() ? setUp(*db) : SetUp::Failed;
    if (result == SetUp::Failed && codeOf(db->error()) == SqliteCode::Damaged)
        result = SetUp::NotOurs;
    switch (result) {
    case SetUp::Current:
        // A file copied back from a backup has the ordinary journal.
        if (const std::optional<QVariant> journal =
                db->value(QStringLiteral("PRAGMA journal_mode"));
            journal && journal->toString() != QLatin1String("wal"))
            db->run(QStringLiteral("PRAGMA journal_mode = WAL"));
        m_db = std::move(db);
        m_state = State::Open;
        break;
    case SetUp::Newer:
        m_state = State::Refused;
        m_openFault = {Fault::NewerFile, FaultReason::None, m_path};
        return;
    case SetUp::NotOurs:
        // The connection is closed before the file is renamed.
        db.reset();
        moveAsideAndStartFresh();
        return;
    case SetUp::Failed: {
        // A read-only folder or a file locked for long: read what can be
        // read, so that the learner still starts with their boxes, and write
        // later.
        m_openFault = notSaved(db->error());
        db.reset();
        for (const Connection::Access access :
             {Connection::Access::ReadOnly, Connection::Access::Immutable}) {
            auto readOnly =
                std::make_unique<Connection>(m_path, access, m_limits.windowBusyTimeoutMs);
            if (readOnly->isOpen() && setUp(*readOnly) == SetUp::Current) {
                m_db = std::move(readOnly);
                break;
            }
        }
        // A read-only connection still counts as Open; canWrite() tells the two apart, and
        // ensureConnection retries writing later.
        m_state = m_db ? State::Open : State::Unavailable;
        if (!m_db)
            return;
        break;
    }
    }
    readCurrentLearner();
}

void ProgressStore::readCurrentLearner()
{
    // The join makes a current_learner that names a deleted learner read as nobody.
    const std::optional<std::vector<QVariantList>> found = m_db->rows(
        QStringLiteral("SELECT learner.id FROM meta JOIN learner"
                       " ON learner.id = meta.value WHERE meta.key = 'current_learner'"));
    if (!found) {
        // Only damage moves the file aside; any other failure leaves nobody chosen.
        if (codeOf(m_db->error()) == SqliteCode::Damaged)
            moveAsideAndStartFresh();
        return;
    }
    if (found->empty())
        return;
    const LearnerId learner = found->front().front().toLongLong();
    // m_current is set only once that learner's progress has loaded.
    if (loadProgress(learner))
        m_current = learner;
    else if (codeOf(m_db->error()) == SqliteCode::Damaged)
        moveAsideAndStartFresh();
}

void ProgressStore::moveAsideAndStartFresh()
{
    // The connection and every cached learner describe the old file, so they go before it is
    // moved.
    m_db.reset();
    m_current.reset();
    m_progress.clear();
    const QString kept = moveAside(m_path, QDateTime::currentDateTime());
    // The rename failed, so the file and its companions stay where they were and nothing is
    // opened.
    if (kept.isEmpty()) {
        m_state = State::Unavailable;
        m_openFault = cannotWrite(QStringLiteral("%1 cannot be read, nor moved aside")
                                      .arg(QDir::toNativeSeparators(m_path)));
        return;
    }
    m_openFault = {Fault::MovedAside, FaultReason::None, kept};
    m_state = State::Absent;
    // If creating the file fails, the state stays Absent with the MovedAside fault, and a later
    // write tries again through ensureConnection.
    createFile();
}

bool ProgressStore::createFile()
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath()))
        return false;
    auto db = std::make_unique<Connection>(m_path, Connection::Access::ReadWriteCreate,
                                           m_limits.windowBusyTimeoutMs, m_limits.largestFileBytes);
    if (!db->isOpen() || setUp(*db) != SetUp::Current)
        return false;
    m_db = std::move(db);
    m_state = State::Open;
    return true;
}

bool ProgressStore::ensureConnection(bool toWrite, FaultReport* why)
{
    // why is optional; it is filled only where a reason is known, and not when a read finds no
    // file.
    const auto fail = [why](const FaultReport& report) {
        if (why)
            *why = report;
        return false;
    };
    if (m_state == State::Refused)
        return fail(m_openFault);
    // Any connection that can write serves both reads and writes at once.
    if (m_db && m_db->canWrite())
        return true;
    if (!QFileInfo::exists(m_path)) {
        // A read never creates the file.
        if (!toWrite)
            return false;
        if (createFile())
            return true;
        return fail(cannotWrite(
            QStringLiteral("%1 cannot be created").arg(QDir::toNativeSeparators(m_path))));
    }
    // There, but not yet open to write: a folder made writable again, or a
    // file another copy of the program created.
    auto db = std::make_unique<Connection>(m_path, Connection::Access::ReadWrite,
                                           m_limits.windowBusyTimeoutMs, m_limits.largestFileBytes);
    const SetUp result = db->isOpen() ? setUp(*db) : SetUp::Failed;
    if (result == SetUp::Current) {
        m_db = std::move(db);
        m_state = State::Open;
        return true;
    }
    // A read goes on with the read-only connection until then.
    if (!toWrite && m_db)
        return true;
    // A failed open gives the driver's reason; a file setUp did not accept gives a ReadOnly report
    // with the path.
    return fail(result == SetUp::Failed
                    ? notSaved(db->error())
                    : cannotWrite(QStringLiteral("%1 is not a file of this version")
                                      .arg(QDir::toNativeSeparators(m_path))));
}

std::vector<Learner> ProgressStore::learners()
{
    std::vector<Learner> result;
    // With no connection, or a failed query, the list is empty.
    if (!ensureConnection(false))
        return result;
    const std::optional<std::vector<QVariantList>> found =
        m_db->rows(QStringLiteral("SELECT id, name, created_at FROM learner ORDER BY id"));
    if (!found)
        return result;
    for (const QVariantList& row : *found)
        result.push_back({row[0].toLongLong(), row[1].toString(), row[2].toLongLong()});
    return result;
}

ProgressStore::NameOutcome ProgressStore::createLearner(const QString& name)
{
    const NameCheck check = checkName(name);
    // The checked name is what gets stored: trimmed, composed, with its case-folded form beside
    // it.
    NameOutcome outcome{check.problem, 0, {}};
    if (outcome.problem != NameProblem::None)
        return outcome;
    if (!ensureConnection(true, &outcome.fault)) {
        outcome.problem = NameProblem::NotSaved;
        return outcome;
    }
    const std::optional<QVariant> id =
        m_db->value(QStringLiteral("INSERT INTO learner (name, folded_name, created_at)"
                                   " VALUES (?, ?, ?) RETURNING id"),
                    {check.name, check.folded, QDateTime::currentMSecsSinceEpoch()});
    // RETURNING gives the new id in the same statement. A constraint failure, such as a name
    // already taken, becomes Taken; any other failure becomes NotSaved with its reason.
    if (!id || id->isNull()) {
        if (codeOf(m_db->error()) == SqliteCode::Constraint) {
            outcome.problem = NameProblem::Taken;
        } else {
            outcome.problem = NameProblem::NotSaved;
            outcome.fault = notSaved(m_db->error());
        }
        return outcome;
    }
    outcome.id = id->toLongLong();
    // A new learner starts with an empty cache entry, so loading never reads the file for it.
    m_progress[outcome.id] = LearnerProgress{};
    return outcome;
}

ProgressStore::NameOutcome ProgressStore::renameLearner(LearnerId learner, const QString& name)
{
    const NameCheck check = checkName(name);
    NameOutcome outcome{check.problem, learner, {}};
    if (outcome.problem != NameProblem::None)
        return outcome;
    if (!ensureConnection(true, &outcome.fault)) {
        outcome.problem = NameProblem::NotSaved;
        return outcome;
    }
    if (!m_db->run(QStringLiteral("UPDATE learner SET name = ?, folded_name = ? WHERE id = ?"),
                   {check.name, check.folded, learner})) {
        if (codeOf(m_db->error()) == SqliteCode::Constraint) {
            outcome.problem = NameProblem::Taken;
        } else {
            outcome.problem = NameProblem::NotSaved;
            outcome.fault = notSaved(m_db->error());
        }
    }
    return outcome;
}

FaultReport ProgressStore::deleteLearner(LearnerId learner)
{
    FaultReport why;
    if (!ensureConnection(true, &why))
        return why;
    // The writer is told before the DELETE runs, and only if it was ever created.
    if (m_writer)
        m_writer->forgetLearner(learner);
    if (!m_db->run(QStringLiteral("DELETE FROM learner WHERE id = ?"), {learner}))
        return notSaved(m_db->error());
    // The cache entry goes only after the row is gone, so a failed delete leaves the learner
    // loaded.
    m_progress.erase(learner);
    if (m_current == learner)
        setCurrentLearner(std::nullopt);
    return {};
}

void ProgressStore::setCurrentLearner(std::optional<LearnerId> learner)
{
    // m_current changes even when nothing is written.
    const bool changed = learner != m_current;
    m_current = learner;
    // Nobody chosen on a start without a file writes nothing.
    if (m_state != State::Open || !changed)
        return;
    // Written at once, as a choice in a window, so that the next run starts
    // as this learner even if this one ends a moment later; when it cannot
    // be, it waits with the answers.
    const QString statement =
        learner ? QStringLiteral("INSERT INTO meta (key, value) VALUES ('current_learner', ?)"
                                 " ON CONFLICT (key) DO UPDATE SET value = excluded.value")
                : QStringLiteral("DELETE FROM meta WHERE key = 'current_learner'");
    // Written directly only when the writer has nothing queued; otherwise the choice joins the
    // queue behind the pending answers, so changes reach the file in the order they were made.
    const bool written = (!m_writer || m_writer->pendingCount() == 0) && ensureConnection(true) &&
                         m_db->run(statement, learner ? QVariantList{*learner} : QVariantList{});
    if (!written)
        writer().push(CurrentLearnerJob{learner});
}

bool ProgressStore::loadProgress(LearnerId learner)
{
    // A cached learner is not read again, so the cache, changed by apply, stays ahead of the file
    // while writes are pending.
    if (m_progress.count(learner) > 0)
        return true;
    if (!ensureConnection(false))
        return false;
    const QVariantList key{learner};
    const auto items = m_db->rows(
        QStringLiteral("SELECT item, box, answered_at, right_at FROM item WHERE learner = ?"), key);
    const auto answers = m_db->rows(
        QStringLiteral("SELECT heard, given, times FROM confusion WHERE learner = ?"), key);
    const auto readings = m_db->rows(
        QStringLiteral("SELECT letter, right_count, wrong_count FROM reading WHERE learner = ?"),
        key);
    const auto settings =
        m_db->rows(QStringLiteral("SELECT key, value FROM setting WHERE learner = ?"), key);
    // If any of the four queries fails, nothing is cached and the connection's error tells why.
    if (!items || !answers || !readings || !settings)
        return false;

    LearnerProgress progress;
    for (const QVariantList& row : *items)
        progress.items.push_back(
            {row[0].toString(), row[1].toInt(), timeOrNone(row[2]), timeOrNone(row[3])});
    // The file's row order is not relied on; items are put in review order here.
    std::stable_sort(progress.items.begin(), progress.items.end(),
                     [](const ItemState& a, const ItemState& b) {
                         return itemOrder(a.item) < itemOrder(b.item);
                     });
    for (const QVariantList& row : *answers)
        progress.confusions.addAnswerCount(firstCharacter(row[0].toString()),
                                           firstCharacter(row[1].toString()), cappedCount(row[2]));
    for (const QVariantList& row : *readings)
        progress.confusions.addReadingCount(firstCharacter(row[0].toString()), cappedCount(row[1]),
                                            cappedCount(row[2]));
    QHash<QString, QString> values;
    for (const QVariantList& row : *settings)
        values.insert(row[0].toString(), row[1].toString());
    // Settings are read as key and value strings and turned into engine settings by
    // settingsFromRows.
    progress.settings = settingsFromRows(values);
    m_progress[learner] = std::move(progress);
    return true;
}

LearnerProgress* ProgressStore::cached(LearnerId learner)
{
    // A learner who cannot be loaded gives null, and each caller then does nothing or returns an
    // empty value.
    if (!loadProgress(learner))
        return nullptr;
    return &m_progress[learner];
}

LearnerProgress ProgressStore::progress(LearnerId learner)
{
    const LearnerProgress* found = cached(learner);
    return found ? *found : LearnerProgress{};
}

std::vector<engine::RestoredBox> ProgressStore::restoredBoxes(LearnerId learner,
                                                              engine::DayNumber today)
{
    const LearnerProgress* found = cached(learner);
    // Review reads the cache, so it already counts answers the writer has not yet saved.
    return found ? engine::restoreBoxes(histories(found->items), today)
                 : std::vector<engine::RestoredBox>{};
}

int ProgressStore::dueCount(LearnerId learner, engine::DayNumber today)
{
    const LearnerProgress* found = cached(learner);
    return found ? engine::countDue(histories(found->items), today) : 0;
}

void ProgressStore::saveSettings(LearnerId learner, const engine::Settings& settings)
{
    LearnerProgress* found = cached(learner);
    if (!found)
        return;
    // The cache changes at once and the file later through the writer.
    found->settings = settings;
    writer().push(SettingsJob{learner, settings});
}

void ProgressStore::recordAnswer(LearnerId learner, const Answer& answer,
                                 const AnswerEffects& effects)
{
    LearnerProgress* found = cached(learner);
    if (!found)
        return;
    Answer kept = answer;
    // A missing time (0 or less) becomes now, so the cache and the queued job carry the same
    // moment.
    if (kept.atMs <= 0)
        kept.atMs = QDateTime::currentMSecsSinceEpoch();
    apply(*found, kept, effects, kept.atMs);
    writer().push(AnswerJob{learner, kept, effects});
}

void ProgressStore::recordSeries(LearnerId learner, const SeriesEnd& series)
{
    // Series are only queued, never cached, and only while the file is open.
    if (m_state != State::Open)
        return;
    writer().push(SeriesJob{learner, series});
}

std::vector<Answer> ProgressStore::answers(LearnerId learner, qint64 fromMs, qint64 toMs)
{
    std::vector<Answer> result;
    if (!ensureConnection(false))
        return result;
    // The range is half-open, from fromMs up to but not including toMs; answers at the same moment
    // keep their insert order by id.
    const auto found = m_db->rows(
        QStringLiteral("SELECT a.at, m.key, a.asked, a.given, a.correct, a.voice, a.response_ms"
                       " FROM answer a JOIN mode m ON m.id = a.mode"
                       " WHERE a.learner = ? AND a.at >= ? AND a.at < ? ORDER BY a.at, a.id"),
        {learner, fromMs, toMs});
    if (!found)
        return result;
    result.reserve(found->size());
    for (const QVariantList& row : *found)
        result.push_back({row[0].toLongLong(), row[1].toString(), row[2].toString(),
                          row[3].toString(), row[4].toInt() != 0, voiceOf(row[5].toInt()),
                          row[6].isNull() ? std::nullopt : std::optional<int>(row[6].toInt())});
    return result;
}

std::vector<SeriesEnd> ProgressStore::series(LearnerId learner, qint64 fromMs, qint64 toMs)
{
    std::vector<SeriesEnd> result;
    if (!ensureConnection(false))
        return result;
    const auto found = m_db->rows(QStringLiteral("SELECT s.at, m.key, s.grade"
                                                 " FROM series s JOIN mode m ON m.id = s.mode"
                                                 " WHERE s.learner = ? AND s.at >= ? AND s.at < ?"
                                                 " ORDER BY s.at, s.id"),
                                  {learner, fromMs, toMs});
    if (!found)
        return result;
    for (const QVariantList& row : *found)
        result.push_back({row[0].toLongLong(), row[1].toString(), row[2].toString()});
    return result;
}

std::vector<DayFigures> ProgressStore::dayFigures(LearnerId learner, engine::DayNumber first,
                                                  engine::DayNumber last)
{
    if (!ensureConnection(false))
        return {};
    // A failed read gives an empty list; the reason is left in the connection's error.
    return readDayFigures(*m_db, learner, first, last).value_or(std::vector<DayFigures>{});
}

std::vector<ItemFigures> ProgressStore::itemFigures(LearnerId learner)
{
    if (!ensureConnection(false))
        return {};
    return readItemFigures(*m_db, learner).value_or(std::vector<ItemFigures>{});
}

std::optional<int> ProgressStore::medianResponseMs(LearnerId learner)
{
    if (!ensureConnection(false))
        return std::nullopt;
    return readMedianResponse(*m_db, learner);
}

void ProgressStore::startDailyBackup(const QDate& today)
{
    // At most one backup runs at a time; joinable() stays true until waitForBackup joins a
    // finished thread.
    if (m_state != State::Open || !m_current || m_backup.joinable())
        return;
    // The path is copied into the thread, so it is not read from this object.
    m_backup = std::thread([this, path = m_path, today] {
        // The copy reads the whole file; it gives way to the window and the
        // sound.
        const sched_param idle{};
        pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
        m_backupOutcome = backUpIfDue(path, today);
    });
}

std::optional<BackupOutcome> ProgressStore::waitForBackup()
{
    if (!m_backup.joinable())
        return std::nullopt;
    // The outcome is read only after join, once the thread has finished writing it.
    m_backup.join();
    return m_backupOutcome;
}

bool ProgressStore::waitForWrites(int timeoutMs)
{
    // With no writer, nothing was ever queued, so everything counts as written.
    return !m_writer || m_writer->waitUntilWritten(timeoutMs);
}

int ProgressStore::unsavedCount() const
{
    return m_writer ? m_writer->pendingCount() : 0;
}

Writer& ProgressStore::writer()
{
    // Created on first use. The fault callback is queued onto this object's thread, whichever
    // thread the writer calls it from.
    if (!m_writer)
        m_writer = std::make_unique<Writer>(
            m_path, m_limits.largestFileBytes, [this](const FaultReport& fault) {
                QMetaObject::invokeMethod(
                    this, [this, fault] { setWriteFault(fault); }, Qt::QueuedConnection);
            });
    return *m_writer;
}

void ProgressStore::setWriteFault(const FaultReport& fault)
{
    // The same fault reported again emits nothing.
    if (fault == m_writeFault)
        return;
    m_writeFault = fault;
    emit writeFaultChanged(fault);
}

} // namespace progress
