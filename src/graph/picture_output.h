// Pictures that leave the program: the parts of one picture, their target (print, copy,
// export), the page a printed picture fills, the clipboard's PNG and SVG, and picture files
// (the one path of Export Picture and quorvane-cli render). All painted with PaintPicture.
#pragma once

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

#include "page_layout.h"
#include "render_graph.h"

class QPainter;

// What one picture shows, held for as long as it is painted.
struct TPictureParts {
    std::vector<TGraphInfo*> Graphs;
    std::vector<IScatterPlotLayer*> ScatterPlots;
    std::vector<IPictureLayer*> Layers;

    TPictureContent Content() const { return {Graphs, ScatterPlots, Layers}; }
};

// The target of a picture that leaves the program: the background is painted unless the
// picture is monochrome; drawing objects only when they are asked for; antialiased when the
// user draws smooth curves.
TPictureTarget OutputTarget(bool monochrome, bool drawingObjects, bool smooth);

// Paints the picture of a viewWidth x viewHeight view on a page whose printable area of
// pageWidth x pageHeight device pixels starts at the painter's origin: placed by
// FitPictureToPage, with the view's window, clipped to its place, scaled by the device's
// resolution. Returns the place.
TPixelRect PaintPictureOnPage(QPainter& painter, int32_t pageWidth, int32_t pageHeight,
                              int32_t viewWidth, int32_t viewHeight, const TPictureParts& parts,
                              const TWindowSettings& settings, const TPictureTarget& target);

// The picture for the clipboard, painted once through one surface onto a width x height
// image (filled with the background first, as the screen's) and an SVG drawing of that size.
struct TClipboardPicture {
    QImage Image;
    QByteArray Png;
    QByteArray Svg;
};
// False when there is not enough memory for the image.
bool PaintClipboardPicture(int32_t width, int32_t height, const TPictureParts& parts,
                           const TWindowSettings& settings, const TPictureTarget& target,
                           TClipboardPicture& out);

// Writes a width x height picture file, PNG, SVG or PDF by the name's ending; false with the
// problem when it cannot. Export Picture and quorvane-cli render both write through here, so
// that the same work at the same size gives the same file.
bool WriteGraphPicture(const std::string& path, int32_t width, int32_t height,
                       const TPictureContent& content, const TWindowSettings& settings,
                       const TPictureTarget& target, std::string& problem);
