// RenderGraph: paints one complete graph picture in a fixed order: background, grid, axes with
// ticks and labels, the graphs in list order, then the scatter plots (not on polar pictures).
#pragma once

#include <cstdint>
#include <span>

#include "graph_info.h"
#include "scatter_plot_layer.h"
#include "window_settings.h"

class TKxDraw;

// Paints a W x H picture on surface. graphs are those of settings.GraphType in list order.
// paintBackground fills the area with BackgroundColor first, unless monochrome: a monochrome
// picture keeps the target's background and draws grid, axes and graphs in the surface's
// current pen colour and black (labels keep AxesColor, scatter plots their own colours).
// An area without width or height draws nothing.
void RenderGraph(std::span<TGraphInfo* const> graphs,
                 std::span<IScatterPlotLayer* const> scatterPlots, TKxDraw& surface, int32_t W,
                 int32_t H, bool monochrome, const TWindowSettings& settings, bool paintBackground);
