#include "ui/WebLink.h"

#include <QDesktopServices>
#include <QUrl>

void OpenWebPage(const QString& address)
{
    // Normal window, no parameters, no directory.
    ShellOpen(QStringLiteral("open"), address, 0, 0, 1);
}

void ShellOpen(const QString& verb, const QVariant& file, const QVariant&, const QVariant&, qint32)
{
    if (verb != QLatin1String("open"))
        return;
    // Only a well-formed absolute URL goes to the desktop; anything else could
    // be taken for a local command or path by the opener.
    const QUrl url(file.toString(), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return;
    QDesktopServices::openUrl(url); // its result is deliberately ignored
}
