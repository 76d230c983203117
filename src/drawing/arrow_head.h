// The arrow head of a drawn line: a filled triangle with its tip on the end, its sides L long
// and 22.5 degrees either side of the line, corners rounded to whole pixels (halves to even).
#pragma once

#include <QPoint>
#include <array>
#include <cstdint>

#include "real.h"

// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), held
// within the range of pixel coordinates.
int32_t RoundHalfEven(Real value);

// The direction from (x1, y1) to (x2, y2) in pixel coordinates (y downwards), between -pi/2
// and 3 pi/2: pi/2
// straight down, 3 pi/2 straight up.
Real LineDirection(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// The three corners: (x + L cos(theta - pi/8), y + L sin(theta - pi/8)), the tip (x, y), and
// (x + L cos(theta + pi/8), y + L sin(theta + pi/8)), so the head opens towards theta.
std::array<QPoint, 3> ArrowHead(int32_t x, int32_t y, Real theta, Real length);
