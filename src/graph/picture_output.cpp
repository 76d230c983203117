// Painting pictures onto printer pages, the clipboard's two formats and picture files.
#include "picture_output.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include "kx_draw.h"
#include "picture_file.h"
#include "png_writer.h"

TPictureTarget OutputTarget(bool monochrome, bool drawingObjects, bool smooth) {
    TPictureTarget target;
    target.Smooth = smooth;
    target.Monochrome = monochrome;
    // A monochrome picture leaves the paper as its background.
    target.PaintBackground = !monochrome;
    target.DrawingObjects = drawingObjects;
    return target;
}

// Returns the rectangle used, in the painter's coordinates on entry. A 400 x 300 view on a 1000 x
// 1000 page gives width 1000, height 750, left 0 and top 125. An empty rectangle means nothing was
// painted and the painter was not touched.
TPixelRect PaintPictureOnPage(QPainter& painter, int32_t pageWidth, int32_t pageHeight,
                              int32_t viewWidth, int32_t viewHeight, const TPictureParts& parts,
                              const TWindowSettings& settings, const TPictureTarget& target) {
    const TPixelRect place = FitPictureToPage(viewWidth, viewHeight, pageWidth, pageHeight);
    if (place.Width <= 0 || place.Height <= 0) return place;
    painter.save();
    // Moved before the clip is set, since the clip rectangle is given in the translated
    // coordinates.
    painter.translate(place.Left, place.Top);
    // Curves leaving the window stop at the picture's edge, as on the screen.
    painter.setClipRect(0, 0, place.Width, place.Height);
    {
        // The inner block releases the surface before painter.restore(), so its batched lines are
        // drawn while the translation and clip still apply.
        TKxDraw surface(painter);
        PaintPicture(parts.Content(), surface, place.Width, place.Height, settings, target);
    }
    painter.restore();
    return place;
}

// On failure out.Image stays null, though out.Svg and part of out.Png may already be filled.
bool PaintClipboardPicture(int32_t width, int32_t height, const TPictureParts& parts,
                           const TWindowSettings& settings, const TPictureTarget& target,
                           TClipboardPicture& out) {
    out = {};
    QImage image = NewScreenImage(width, height);
    if (image.isNull()) return false;
    // This fill reaches the image only; the SVG's background comes solely from what PaintPicture
    // draws.
    image.fill(QColor(ColorRed(settings.BackgroundColor), ColorGreen(settings.BackgroundColor),
                      ColorBlue(settings.BackgroundColor)));
    QBuffer svgBytes(&out.Svg);
    svgBytes.open(QIODevice::WriteOnly);
    {
        // Declared before the surface so that it is destroyed after it: the surface must flush and
        // end its painting on a live generator, and both must finish before the buffer closes.
        QSvgGenerator svg;
        SetUpSvg(svg, &svgBytes, width, height);
        // One surface, two devices: the drawing receives every call the image does.
        TKxDraw surface(&image, &svg);
        PaintPicture(parts.Content(), surface, width, height, settings, target);
    }
    svgBytes.close();
    // The PNG bytes may arrive in several pieces, so each is appended to those before it.
    const bool png = WritePng(image, [&](const unsigned char* data, size_t size) {
        out.Png.append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
        return true;
    });
    if (!png) return false;
    out.Image = image;
    return true;
}

bool WriteGraphPicture(const std::string& path, int32_t width, int32_t height,
                       const TPictureContent& content, const TWindowSettings& settings,
                       const TPictureTarget& target, std::string& problem) {
    return WritePictureFile(
        path, width, height,
        [&](QPaintDevice& device) {
            // The surface ends with the callback, so drawing is complete before WritePictureFile
            // encodes the image or closes the file.
            TKxDraw surface(&device);
            PaintPicture(content, surface, width, height, settings, target);
        },
        problem);
}
