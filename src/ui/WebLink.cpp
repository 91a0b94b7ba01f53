#include "ui/WebLink.h"

#include <QDesktopServices>
#include <QUrl>

void openWebPage(const QString& address)
{
    // Only a well-formed absolute URL goes to the desktop; anything else could
    // be taken for a local command or path by the opener.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return;
    QDesktopServices::openUrl(url); // its result is deliberately ignored
}
