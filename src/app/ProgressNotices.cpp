/*
 * Turns a fault of the learners' file into the sentence shown to the learner, with any path or
 * system message made to wrap at its slashes.
 */
#include "app/ProgressNotices.h"

#include <QDir>

namespace
{

QString reasonOf(const progress::FaultReport& fault, Language language)
{
    // Known reasons return the language's own sentence; None and Other leave the switch and use
    // the detail instead.
    switch (fault.reason) {
    case progress::FaultReason::DiskFull:
        return texts::diskFullReason.in(language);
    case progress::FaultReason::ReadOnly:
        return texts::readOnlyReason.in(language);
    case progress::FaultReason::Busy:
        return texts::busyReason.in(language);
    case progress::FaultReason::Damaged:
        return texts::damagedReason.in(language);
    case progress::FaultReason::None:
    case progress::FaultReason::Other:
        break;
    }
    // The system's or SQLite's own words, which no reason above fits.
    QString words = fault.detail.trimmed();
    // A full stop is added only when the words lack one, so "disk I/O error" becomes "disk I/O
    // error."; empty words stay empty.
    if (!words.isEmpty() && !words.endsWith(QLatin1Char('.')))
        words += QLatin1Char('.');
    return breakablePath(words);
}

} // namespace

QString breakablePath(const QString& path)
{
    QString shown = QDir::toNativeSeparators(path);
    // A zero-width space is where a line may break and shows nothing.
    shown.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
    return shown;
}

QString progressNotice(const progress::FaultReport& fault, Language language)
{
    switch (fault.fault) {
    case progress::Fault::None:
        break;
    case progress::Fault::NewerFile:
        return texts::newerProgressFile.in(language).arg(breakablePath(fault.detail));
    case progress::Fault::MovedAside:
        return texts::progressFileMovedAside.in(language).arg(breakablePath(fault.detail));
    case progress::Fault::NotSaved:
        // The reason and the sentence that saving is retried are joined by one space.
        return texts::progressNotSaved.in(language).arg(reasonOf(fault, language)) +
               QLatin1Char(' ') + texts::savingRetried.in(language);
    }
    // Fault::None leaves the switch and gives an empty notice.
    return {};
}
