// Zooming with the mouse wheel around the point under the pointer, which stays under it.
// Kept free of widgets so that the arithmetic is tested alone and the view only forwards events.
#pragma once

#include "view_bounds.h"

// The wheel's units per notch (an eighth of a degree each, 15 degrees a notch).
inline constexpr int kWheelNotch = 120;

// A notch away from the user zooms in by the factor of Zoom In (the window shrinks to 3/5), a
// notch toward the user out by that of Zoom Out (it grows to 7/5); a touchpad's finer steps zoom
// in proportion (the factor to the power of the fraction of a notch). (px, py) is the pointer's
// pixel on a width x height view. A step that would break the window leaves it as it was.
TViewBounds WheelZoomed(const TViewBounds& b, int width, int height, double px, double py,
                        int angleDelta);
