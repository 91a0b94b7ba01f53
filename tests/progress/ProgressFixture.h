#pragma once

// What the store's suites share: answers to write, a look into the file
// beside the store, and a small file system mounted for one test.

#include "progress/Database.h"
#include "progress/ProgressStore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QVariant>

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace fixture
{

// Answer n of a Listening series: B asked, given right unless n is a
// multiple of 3, n ms after `start`, with n as its response time so that it
// can be found again.
inline progress::Answer listeningAnswer(int n, qint64 start = 1700000000000)
{
    const bool right = n % 3 != 0;
    return {start + n,
            QStringLiteral("listening"),
            QStringLiteral("B"),
            right ? QStringLiteral("b") : QStringLiteral("D"),
            right,
            n % 2 == 0 ? progress::AnswerVoice::Male : progress::AnswerVoice::Female,
            n};
}

inline progress::AnswerEffects listeningEffects(const progress::Answer& answer, int box)
{
    progress::AnswerEffects effects{{{answer.asked, box}}, progress::Counted::Heard};
    if (!answer.right)
        effects.boxes.push_back({answer.given, 1});
    return effects;
}

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first column of the first row, read by a connection of the test's own.
inline QVariant valueIn(const QString& path, const QString& statement)
{
    progress::Connection db(path, progress::Connection::Access::ReadOnly, 5000);
    return db.isOpen() ? db.value(statement).value_or(QVariant()) : QVariant();
}

inline qint64 countIn(const QString& path, const QString& statement)
{
    return valueIn(path, statement).toLongLong();
}

inline QString integrityOf(const QString& path)
{
    return valueIn(path, QStringLiteral("PRAGMA integrity_check")).toString();
}

// A tmpfs of its own over a folder, for the faults that need a real file
// system: only root may mount one. The reason it could not be had is kept for
// the test's skip message.
class ScratchMount
{
public:
    ScratchMount(const QString& folder, const QString& size) : m_folder(folder)
    {
        if (geteuid() != 0) {
            m_reason = QStringLiteral("mounting a tmpfs needs root");
            return;
        }
        QDir().mkpath(folder);
        const QByteArray options = QByteArrayLiteral("size=") + size.toLatin1();
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                    options.constData()) != 0) {
            m_reason = QStringLiteral("cannot mount a tmpfs: %1")
                           .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        m_mounted = true;
    }
    ~ScratchMount()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    bool isMounted() const { return m_mounted; }
    QString reason() const { return m_reason; }

    bool remount(bool readOnly)
    {
        const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        return ::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", flags, nullptr) ==
               0;
    }

private:
    QString m_folder;
    QString m_reason;
    bool m_mounted = false;
};

} // namespace fixture
