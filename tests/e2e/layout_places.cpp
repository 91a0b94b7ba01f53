// The places of the program's controls as the layout's tables give them, for
// the end-to-end tests and the screenshots, which click them: one line a
// control, "NAME ORIGIN_LEFT ORIGIN_TOP LEFT TOP WIDTH HEIGHT" in twips, the
// origin being where the control's container lies in its window. A window
// whose size follows its rows has a line of its own, at origin and place 0,
// with the size it is given.

#include "modes/Modes.h"
#include "ui/Layout.h"

#include <QGuiApplication>
#include <QHash>
#include <QPoint>
#include <QSize>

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
    // Twips at 15 a pixel, as every other line gives them.
    const QSize options = optionsWindowSize(optionsWindowRows());
    std::printf("optionsWindow 0 0 0 0 %d %d\n", options.width() * 15, options.height() * 15);
    return 0;
}
