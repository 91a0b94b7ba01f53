/*
 * Keeps one list of resource paths that is built on the first call and then handed by reference to
 * every caller, so each test walks the same pictures.
 */
#pragma once

// Every picture the main window and the holder show, by its 1x resource.

#include <QStringList>

inline const QStringList& windowPictures()
{
    // A function-local static is built once, on first use, and lives until the program ends, so
    // the reference returned below never dangles.
    static const QStringList pictures = {
        QStringLiteral(":/skin/dark_big_background.pgm"),
        QStringLiteral(":/skin/grey_big.pgm"),
        QStringLiteral(":/skin/grey_big_panel.pgm"),
        QStringLiteral(":/skin/sand_mid_panel.ppm"),
        QStringLiteral(":/skin/cmd_grey.pgm"),
        QStringLiteral(":/skin/cmd_grey_down.pgm"),
        QStringLiteral(":/skin/cmd_grey_disabled.pgm"),
        QStringLiteral(":/main/logo.png"),
        QStringLiteral(":/main/flag_en.png"),
        QStringLiteral(":/main/flag_cz.png"),
        QStringLiteral(":/main/flag_sk.png"),
        QStringLiteral(":/main/listen.png"),
        QStringLiteral(":/main/speaker_small.png"),
    };
    return pictures;
}
