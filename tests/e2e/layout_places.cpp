// The places of the program's controls as the layout's tables give them, for
// the end-to-end tests and the screenshots, which click them: one line a
// control, "NAME ORIGIN_LEFT ORIGIN_TOP LEFT TOP WIDTH HEIGHT" in twips, the
// origin being where the control's container lies in its window.

#include "modes/Modes.h"
#include "ui/Layout.h"

#include <QGuiApplication>
#include <QHash>
#include <QPoint>

#include <cstdio>

int main(int argc, char** argv)
{
    // Some rows take the desktop's colours, which an application knows.
    const QGuiApplication application(argc, argv);
    for (const std::vector<ControlRow>& rows :
         {mainWindowRows(Modes::menuButtons()), optionsWindowRows(), myLettersWindowRows(),
          learnerWindowRows()}) {
        QHash<QByteArray, QPoint> origins;
        for (const ControlRow& row : rows) {
            const QPoint origin = row.parent ? origins.value(row.parent) : QPoint();
            if (row.kind == ControlKind::Frame)
                origins.insert(row.name, origin + QPoint(row.place.left, row.place.top));
            if (!row.place.isEmpty())
                std::printf("%s %d %d %d %d %d %d\n", row.name.constData(), origin.x(), origin.y(),
                            row.place.left, row.place.top, row.place.width, row.place.height);
        }
    }
    return 0;
}
