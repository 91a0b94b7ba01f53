#pragma once

// What a control says: its caption, the name a screen reader speaks it by,
// and the colour its text is written in.

#include <QColor>
#include <QString>

class QAbstractButton;
class QWidget;

// Sets a button's caption and its accessible name: the caption as a screen
// reader should speak it, without a trailing blank, colon or ellipsis.
void setCaption(QAbstractButton* control, const QString& caption);
QString speakable(const QString& caption);

// The colour a label or other control writes its text in.
void setTextColour(QWidget* widget, const QColor& colour);
