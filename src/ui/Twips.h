#pragma once

#include <QRect>
#include <cmath>

// Positions and sizes are laid out in twips, 15 to the pixel at 96 dpi.
constexpr int twipsPerPixel = 15;

constexpr int px(int twips)
{
    // Round half away from zero so -60 twips is -4 px and 255 twips is 17 px.
    return twips >= 0 ? (twips + twipsPerPixel / 2) / twipsPerPixel
                      : -((-twips + twipsPerPixel / 2) / twipsPerPixel);
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}
