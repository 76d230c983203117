// TDrawingLayer: a set of drawing objects as a layer of the picture painter, so that print,
// copy, export and the CLI draw text boxes and lines with DrawScaled over the picture.
#pragma once

#include "drawing_objects.h"
#include "picture_layer.h"

class TDrawingLayer : public IPictureLayer {
  public:
    explicit TDrawingLayer(const TDrawingObjects& objects) : objects_(objects) {}
    bool WantedOn(const TPictureTarget& target) const override { return target.DrawingObjects; }
    // The objects shown with the picture's graph type, bottom first, at their world places.
    void Paint(TKxDraw& surface, const TGraphMapping& mapping, const TWindowSettings& settings,
               const TPictureTarget& target) override;

  private:
    const TDrawingObjects& objects_;
};
