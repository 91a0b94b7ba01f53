/*
 * Sets a control's visible caption, its text colour through its palette, and the accessible name a
 * screen reader speaks, which is the caption without trailing marks.
 */
#include "ui/Captions.h"

#include <QAbstractButton>

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QString speakable(const QString& caption)
{
    QString spoken = caption.trimmed();
    // Loops so mixed or repeated marks all go: "Save as… :" loses ":" then "…", leaving "Save as".
    while (spoken.endsWith(QChar(u'…')) || spoken.endsWith(QLatin1Char(':')))
        spoken = spoken.chopped(1).trimmed();
    return spoken;
}

void setCaption(QAbstractButton* control, const QString& caption)
{
    control->setText(caption);
    control->setAccessibleName(speakable(caption));
}
