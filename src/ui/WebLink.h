#pragma once

// Hands a web address to the desktop, which opens it in the user's browser.

#include <QString>

// Opens the address in the browser; a failure leaves everything as it was.
void openWebPage(const QString& address);
