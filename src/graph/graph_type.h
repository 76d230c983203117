// The three graph types (Cartesian, parametric, polar) with the names messages use for them,
// and the variable each type's expressions are written in.
#pragma once

#include <cstdint>

using TGraphType = uint8_t;

inline constexpr TGraphType kCartesianGraph = 0;
inline constexpr TGraphType kParametricGraph = 1;
inline constexpr TGraphType kPolarGraph = 2;
// How many graph lists there are (one per type above).
inline constexpr int kGraphTypeCount = 3;
// Drawing objects shown with every graph type.
inline constexpr TGraphType kAllGraphTypes = 4;

// "Cartesian", "Parametric", "Polar"; the empty text for any other value.
const char* GraphTypeName(TGraphType type);
// Cartesian expressions are written in X; parametric and polar ones in T.
inline bool GraphTypeUsesX(TGraphType type) {
    return type == kCartesianGraph;
}
