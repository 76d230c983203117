// Drawing objects on the picture painter's surfaces.
#include "drawing_layer.h"

void TDrawingLayer::Paint(TKxDraw& surface, const TGraphMapping& mapping,
                          const TWindowSettings& settings, const TPictureTarget&) {
    objects_.DrawScaledAll(surface, mapping.W, mapping.H, settings.GraphType);
}
