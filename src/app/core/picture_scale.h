// The size and DeviceScale of the graph view's cached picture on a screen whose device pixel
// ratio may be above 1: drawn at device resolution, so curves and text are crisp, not blurred.
#pragma once

#include <cstdint>

struct TPictureScale {
    int32_t Width = 0;  // device pixels
    int32_t Height = 0;
    int32_t DeviceScale = 1;  // pens, ticks, symbols and the font grow by it
    int32_t Dpi = 0;          // resolution that gives this DeviceScale; 0: leave the picture's
    double Ratio = 1;         // device pixels per view pixel, as the picture is shown
};

// For a view of width x height pixels at this device pixel ratio. A ratio of 1 or below (or not
// a number) keeps the picture as it always was; above, the picture has ratio times as many pixels
// each way and DeviceScale is the ratio rounded (at least 1).
TPictureScale PictureScaleFor(int32_t width, int32_t height, double ratio);
