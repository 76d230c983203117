// PaintPicture: the one routine that paints a whole graph picture, for the screen, the CLI and
// every picture output: background, grid, axes with ticks and labels, the graphs in list order,
// the scatter plots (not on polar pictures), then the extra layers in their order.
#pragma once

#include <cstdint>
#include <span>

#include "graph_info.h"
#include "picture_layer.h"
#include "scatter_plot_layer.h"
#include "window_settings.h"

class TKxDraw;

// Everything one picture shows. graphs are those of settings.GraphType in list order; layers
// are painted last, in order (drawing objects before analysis marks), each where it is wanted.
struct TPictureContent {
    std::span<TGraphInfo* const> Graphs;
    std::span<IScatterPlotLayer* const> ScatterPlots;
    std::span<IPictureLayer* const> Layers;
};

// Paints a W x H picture on surface. A monochrome picture keeps the target's background and
// draws grid, axes and graphs in the surface's current pen colour and black (labels keep
// AxesColor, scatter plots their own colours). An area without width or height draws nothing.
void PaintPicture(const TPictureContent& content, TKxDraw& surface, int32_t W, int32_t H,
                  const TWindowSettings& settings, const TPictureTarget& target);

// PaintPicture for graphs and scatter plots only (no extra layers).
void RenderGraph(std::span<TGraphInfo* const> graphs,
                 std::span<IScatterPlotLayer* const> scatterPlots, TKxDraw& surface, int32_t W,
                 int32_t H, bool monochrome, const TWindowSettings& settings, bool paintBackground);
