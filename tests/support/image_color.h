// Test support: the colour of one pixel of a rendered picture, in the program's 0x00BBGGRR form.
#pragma once

#include <QImage>

#include "graph_color.h"

inline TColor At(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return MakeColor(static_cast<uint8_t>(qRed(p)), static_cast<uint8_t>(qGreen(p)),
                     static_cast<uint8_t>(qBlue(p)));
}
