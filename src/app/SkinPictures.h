#pragma once

// The skin pictures of the main window, read in the versions for its pixels
// and its zoom: the dark and the light grey paper, the sand of the menu's
// panel, and the faces of the graphical buttons. A picture shown stretched
// comes made at the size it is shown (tools/make_assets.sh), so that none is
// scaled at run time; the light grey paper is shown at natural size behind
// the frames and stretched as the panel around them, so it comes both ways.

#include <QPixmap>

struct SkinPictures {
    QPixmap darkBackground; // stretched: the window's background
    QPixmap greyPaper;      // natural size, as much as the frames show
    QPixmap greyPanel;      // the grey paper stretched: the panel around the frames
    QPixmap sandPanel;      // stretched: the menu's panel behind the mode buttons
    QPixmap buttonFace;
    QPixmap buttonPressedFace;
    QPixmap buttonDisabledFace;

    // Reads them all again, in the versions for a window of that pixel ratio
    // laid out at that zoom.
    void load(qreal devicePixelRatio, qreal zoom);

    // The resource each is read from, in the order of the members above.
    static const char* const kResources[7];
};
