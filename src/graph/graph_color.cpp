// The colour cycle of new graphs.
#include "graph_color.h"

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
