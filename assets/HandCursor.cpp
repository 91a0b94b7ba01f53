#include "HandCursor.h"

QPoint handCursorHotSpot(int scale)
{
    // The 1x pixel (12, 1) becomes a block of scale x scale pixels: the
    // middle column of it, and its top row.
    return {12 * scale + (scale - 1) / 2, scale};
}
