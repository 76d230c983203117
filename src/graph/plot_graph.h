// PlotGraph: samples one graph's expressions and draws its curves, joining consecutive defined
// samples with lines (or setting single pixels in dot mode) and leaving gaps at undefined ones.
#pragma once

#include <cstdint>

#include "window_settings.h"

class TGraphInfo;
class TKxDraw;

// Draws graph on a W x H picture of settings.GraphType in the graph's colour (black when
// monochrome), with the pen width the caller set. Cartesian graphs are sampled at every pixel
// column from XMin to XMax, parametric ones from TMin by TStep while T < TMax, polar ones from
// ThetaMin by ThetaStep while T <= ThetaMax. A step that is not positive draws nothing. An
// arithmetic fault while evaluating a sample makes that sample undefined. Leaves X or T at the
// last value used.
void PlotGraph(TGraphInfo& graph, const TWindowSettings& settings, TKxDraw& surface, int32_t W,
               int32_t H, bool monochrome);
