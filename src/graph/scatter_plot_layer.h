// IScatterPlotLayer: what RenderGraph needs of a scatter plot, so that plots can be drawn
// after the graphs without the renderer knowing how they are stored.
#pragma once

#include "graph_mapping.h"
#include "window_settings.h"

class TKxDraw;

class IScatterPlotLayer {
  public:
    virtual ~IScatterPlotLayer() = default;
    // Draws the plot on the surface; mapping is the picture's (its W and H are the area size).
    // Pen width is DeviceScale, as RenderGraph left it.
    virtual void Draw(TKxDraw& surface, const TGraphMapping& mapping,
                      const TWindowSettings& settings, bool monochrome) = 0;
};
