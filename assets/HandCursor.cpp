#include "HandCursor.h"

QPoint handCursorHotSpot()
{
    return {12, 1};
}
