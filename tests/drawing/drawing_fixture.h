// Shared by the drawing-object tests: a view of a given size and window that objects read
// their mapping from, and a white image to paint on.
#pragma once

#include <QImage>

#include "graph_mapping.h"
#include "movable_label.h"

// The view's bounds and size; tests change them as zooming or resizing would.
struct TestView {
    TGraphMapping map{-10, 10, -10, 10, 400, 200};
    void Attach(TMovableLabel& object) {
        object.ViewMapping = [this] { return map; };
    }
};

inline QImage WhiteImage(int w, int h, int dpi = 96) {
    QImage image(w, h, QImage::Format_RGB32);
    const int dpm = static_cast<int>(dpi / 0.0254 + 0.5);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.fill(Qt::white);
    return image;
}

inline bool IsWhite(const QImage& image, int x, int y) {
    return image.pixel(x, y) == qRgb(255, 255, 255);
}
