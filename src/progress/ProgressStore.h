#pragma once

// The learners' store: one SQLite file in the user's data folder holding the
// learners, their settings, each item's box and days, what was heard as what,
// every answer and every series' grade.
//
// Nothing is created until the first learner is: a start without the file
// reads nothing and writes nothing. The reads a start needs run on the
// caller's thread and touch a few small tables. Writes go to a thread of
// their own (Writer), each answer in its own transaction within moments of
// being given, so a killed program loses at most the answer being written.
//
// Faults come back as values, never as exceptions: what the start found
// (openFault) and whether writes are failing (writeFault). A newer file is
// refused and left untouched; an unreadable one is moved aside under a dated
// name and a fresh one started; a failing write keeps its answers in memory
// and is tried again at the next one.
//
// A learner's progress is read once and then kept in memory for the run,
// with every change made to it here as well as queued for the file, so that
// what the program shows never waits for, or depends on, a write.

#include "engine/Review.h"
#include "progress/Backup.h"
#include "progress/Figures.h"
#include "progress/Records.h"

#include <QDate>
#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace progress
{

class Connection;
class Writer;

class ProgressStore : public QObject
{
    Q_OBJECT

public:
    struct Limits {
        // The largest the file may grow, 0 for SQLite's own limit; beyond it
        // writes fail as on a full disk.
        qint64 largestFileBytes = 0;
        // How long a read or write of the window's waits for another copy of
        // the program; the writer's thread waits longer.
        int windowBusyTimeoutMs = 1000;
    };

    explicit ProgressStore(const QString& filePath, QObject* parent = nullptr);
    ProgressStore(const QString& filePath, Limits limits, QObject* parent = nullptr);
    // Writes what is pending, once more, and waits for a backup under way.
    ~ProgressStore() override;

    // progress.sqlite in the user's data folder (QStandardPaths::AppDataLocation).
    static QString defaultFilePath();
    QString filePath() const { return m_path; }

    // What the start found: None, NewerFile (the file named in the detail is
    // refused and nothing is saved in this run), MovedAside (the detail names
    // the kept file) or NotSaved (the file could not be opened to write).
    FaultReport openFault() const { return m_openFault; }
    // NotSaved while writes fail, with the reason; None once they work.
    FaultReport writeFault() const { return m_writeFault; }
    // A newer version's file: no learner is read and nothing is written.
    bool isRefused() const { return m_state == State::Refused; }

    // The learners, in the order they were created.
    std::vector<Learner> learners();
    // A name taken or refused, or the file not written (NotSaved, with the
    // fault saying why).
    struct NameOutcome {
        NameProblem problem = NameProblem::None;
        LearnerId id = 0;
        FaultReport fault;
    };
    // The first learner creates the folder and the file.
    NameOutcome createLearner(const QString& name);
    NameOutcome renameLearner(LearnerId learner, const QString& name);
    // Deletes the learner with their answers, series, items, confusions and
    // settings; Fault::None when done.
    FaultReport deleteLearner(LearnerId learner);

    // The learner the next run starts as; none is "Practise without saving".
    std::optional<LearnerId> currentLearner() const { return m_current; }
    void setCurrentLearner(std::optional<LearnerId> learner);

    // What the learner's run starts from: settings (defaults for any not
    // kept), items and confusions, with every change of this run.
    LearnerProgress progress(LearnerId learner);
    // The box each remembered item starts a mode in on `today`.
    std::vector<engine::RestoredBox> restoredBoxes(LearnerId learner, engine::DayNumber today);
    // For the menu's "Due today".
    int dueCount(LearnerId learner, engine::DayNumber today);

    void saveSettings(LearnerId learner, const engine::Settings& settings);
    // Queued for the writer's thread; returns at once.
    void recordAnswer(LearnerId learner, const Answer& answer, const AnswerEffects& effects);
    void recordSeries(LearnerId learner, const SeriesEnd& series);

    // What the file holds in [fromMs, toMs), oldest first; answers still
    // waiting to be written are not among them.
    std::vector<Answer> answers(LearnerId learner, qint64 fromMs, qint64 toMs);
    std::vector<SeriesEnd> series(LearnerId learner, qint64 fromMs, qint64 toMs);

    // The Progress page's and the report's figures, as the file holds them:
    // local days from `first` to `last` with answers, the items met, and the
    // median of all the learner's response times. Answers still waiting to
    // be written are not counted; nothing is read without a file.
    std::vector<DayFigures> dayFigures(LearnerId learner, engine::DayNumber first,
                                       engine::DayNumber last);
    std::vector<ItemFigures> itemFigures(LearnerId learner);
    std::optional<int> medianResponseMs(LearnerId learner);

    // Makes the day's backup on a thread of its own, when a learner is
    // current and none was made today. Call it once the window shows.
    void startDailyBackup(const QDate& today = QDate::currentDate());
    // Waits for a backup under way; its outcome, or none when none ran.
    std::optional<BackupOutcome> waitForBackup();

    // Waits until every write is done or one has failed; true when nothing
    // is left to write.
    bool waitForWrites(int timeoutMs = 5000);
    int unsavedCount() const;

signals:
    void writeFaultChanged(const progress::FaultReport& fault);

private:
    enum class State {
        Absent,      // no file: nobody was ever created
        Open,        // read, and written through the writer
        Unavailable, // there, but cannot be opened now; tried again when needed
        Refused,     // a newer version's file
    };

    void open();
    void openExisting();
    void moveAsideAndStartFresh();
    bool createFile();
    // A connection of the window's thread, read-write when asked; a failure
    // to get one that writes is put in `why`.
    bool ensureConnection(bool toWrite, FaultReport* why = nullptr);
    void readCurrentLearner();
    bool loadProgress(LearnerId learner);
    LearnerProgress* cached(LearnerId learner);
    Writer& writer();
    void setWriteFault(const FaultReport& fault);

    const QString m_path;
    const Limits m_limits;
    State m_state = State::Absent;
    std::unique_ptr<Connection> m_db; // the window thread's; may be read-only
    std::unique_ptr<Writer> m_writer;
    std::thread m_backup;
    std::optional<BackupOutcome> m_backupOutcome;
    std::optional<LearnerId> m_current;
    std::map<LearnerId, LearnerProgress> m_progress;
    FaultReport m_openFault;
    FaultReport m_writeFault;
};

} // namespace progress
