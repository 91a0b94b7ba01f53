/*
 * Loads the seven skin pixmaps from resources. Each member is paired with the path at the same
 * index of kResources, so the two lists must keep one order.
 */
#include "app/SkinPictures.h"

#include "ui/Pictures.h"

const char* const SkinPictures::kResources[7] = {
    ":/skin/dark_big_background.pgm", ":/skin/grey_big.pgm", ":/skin/grey_big_panel.pgm",
    ":/skin/sand_mid_panel.ppm",      ":/skin/cmd_grey.pgm", ":/skin/cmd_grey_down.pgm",
    ":/skin/cmd_grey_disabled.pgm",
};

void SkinPictures::load(qreal devicePixelRatio, qreal zoom)
{
    // These must follow the order of kResources; swapping two would load one picture into
    // another's member.
    QPixmap* const pictures[] = {&darkBackground,    &greyPaper,  &greyPanel,
                                 &sandPanel,         &buttonFace, &buttonPressedFace,
                                 &buttonDisabledFace};
    for (std::size_t i = 0; i < std::size(pictures); ++i)
        *pictures[i] = resourcePicture(QString::fromLatin1(kResources[i]), devicePixelRatio, zoom);
}
