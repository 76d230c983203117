// IPictureLayer: one layer the picture painter draws over the graphs and scatter plots (drawing
// objects, analysis marks, ...), so new kinds of marks plug in without touching the painter.
#pragma once

#include "graph_mapping.h"
#include "window_settings.h"

class TKxDraw;

// What the painter knows of the target: print and copy may leave some layers out.
struct TPictureTarget {
    bool Monochrome = false;      // grid, axes and graphs in the pen colour and black
    bool PaintBackground = true;  // fill with BackgroundColor first (never when monochrome)
    bool DrawingObjects = true;   // text boxes and drawn lines are wanted on this target
    bool Smooth = false;          // antialiased (the user's Smooth curves); off: aliased pixels
};

class IPictureLayer {
  public:
    virtual ~IPictureLayer() = default;
    // Drawing objects answer target.DrawingObjects; other layers are always wanted.
    virtual bool WantedOn(const TPictureTarget& target) const {
        (void)target;
        return true;
    }
    // Paints the layer; mapping is the picture's (its W and H are the area size). The pen width
    // is DeviceScale, as the painter left it.
    virtual void Paint(TKxDraw& surface, const TGraphMapping& mapping,
                       const TWindowSettings& settings, const TPictureTarget& target) = 0;
};
