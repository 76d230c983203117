// The colour cycle of new graphs.
#include "graph_color.h"

// Derives each new graph's colour from the previous one alone; no position in the cycle is stored.
TColor NextGraphColor(TColor color) {
    switch (color) {
        case kColorRed:
            return kColorBlue;
        case kColorBlue:
            return kColorPurple;
        case kColorPurple:
            return kColorGreen;
        case kColorGreen:
            return kColorBlack;
        default:
            return kColorRed;
    }
}

TColor NextGraphColorAvoiding(TColor previous, TColor avoid) {
    const TColor c = NextGraphColor(previous);
    // One extra step suffices, as neighbours differ: red avoiding blue gives purple.
    return c == avoid ? NextGraphColor(c) : c;
}
