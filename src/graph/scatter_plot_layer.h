// IScatterPlotLayer: what PaintPicture needs of a scatter plot, so that plots can be drawn
// after the graphs (and left out of polar pictures) without the painter knowing their storage.
#pragma once

#include "graph_mapping.h"
#include "window_settings.h"

class TKxDraw;

class IScatterPlotLayer {
  public:
    virtual ~IScatterPlotLayer() = default;
    // Draws the plot on the surface; mapping is the picture's (its W and H are the area size).
    // Pen width is DeviceScale, as PaintPicture left it.
    virtual void Draw(TKxDraw& surface, const TGraphMapping& mapping,
                      const TWindowSettings& settings, bool monochrome) = 0;
};
