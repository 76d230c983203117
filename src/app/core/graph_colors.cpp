/*
 * Derives a new colour by stepping through the colour cycle from an earlier line's colour.
 */
#include "graph_colors.h"

#include <cstddef>

TColor BlankLineColor(TColor previous, TColor background) {
    return NextGraphColorAvoiding(previous, background);
}

TColor TypeSwitchColor(const std::vector<TColor>& colors, const std::vector<bool>& blank) {
    if (colors.size() < 2) return kColorRed;
    // Testing before the decrement keeps the unsigned index from wrapping below 0.
    for (std::size_t i = colors.size(); i-- > 0;)
        if (!blank[i]) return NextGraphColor(colors[i]);
    return kColorRed;
}
