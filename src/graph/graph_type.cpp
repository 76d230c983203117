// Names of the graph types.
#include "graph_type.h"

// Maps a type to a fixed string literal; kAllGraphTypes has no case and yields the empty text.
const char* GraphTypeName(TGraphType type) {
    switch (type) {
        case kCartesianGraph:
            return "Cartesian";
        case kParametricGraph:
            return "Parametric";
        case kPolarGraph:
            return "Polar";
        default:
            return "";
    }
}
