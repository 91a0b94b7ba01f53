#pragma once

// Hands a web address to the desktop, which opens it in the user's browser.

#include <QString>
#include <QVariant>

// Opens the address in the browser; a failure leaves everything as it was.
void OpenWebPage(const QString& address);

// Asks the desktop to act on a file or address with a verb ("open" is the only
// one the desktop offers here). The parameters, directory and show command are
// accepted for the callers' sake; the desktop's opener has no use for them.
void ShellOpen(const QString& verb, const QVariant& file, const QVariant& parameters,
               const QVariant& directory, qint32 showCommand);
