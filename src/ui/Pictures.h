#pragma once

// The program's pictures: which version of a picture a screen's pixels ask
// for, and reading it from the resources.

#include <QPixmap>
#include <QString>

// A picture of the program's resources, read by Qt's reader of the format its
// name ends in (PNG, Netpbm), and no image plugin. One stored uncompressed as
// binary Netpbm, grey (P5) or colour (P6) with 255 as the largest value, is
// shown from where it lies in the program, in its own pixel format, neither
// decoded nor copied.
//
// devicePixelRatio is how many device pixels each way the picture's place has
// for one of the layout's. Above 1 the picture comes from its larger version,
// NAME@2x.png or NAME@3x.png (see pictureVersion), the smallest with at least
// as many pixels, and carries that ratio, so that it covers the place the 1x
// picture covers, drawn pixel for pixel. A ratio between two versions gets the
// larger one scaled down smoothly, once, to the pixels of the place. Only the
// version used is read; at a ratio of 1 or less, only the 1x picture.
//
// zoom is how much larger than at 1x the window lays its controls out: the
// picture comes in the version for devicePixelRatio times zoom, and covers
// zoom times the 1x picture's place.
QPixmap resourcePicture(const QString& path, qreal devicePixelRatio = 1, qreal zoom = 1);

// The version of the pictures drawn for a device pixel ratio: 1, 2 or 3, the
// smallest that is not enlarged, or 3 for any larger ratio.
int pictureScale(qreal devicePixelRatio);

// The resource of a picture's version: the picture's own path for 1, and
// NAME@2x.png or NAME@3x.png beside it for 2 or 3, whatever the 1x format.
QString pictureVersion(const QString& path, int scale);
