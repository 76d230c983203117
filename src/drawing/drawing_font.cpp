// Resolution of text-box fonts.
#include "drawing_font.h"

#include <algorithm>
#include <cmath>

QFont ToQFont(const TDrawingFont& f, int32_t scale) {
    QFont font(QString::fromStdString(f.Family));
    const int32_t pixels = std::clamp(f.PixelSize, kMinDrawingFontPixels, kMaxDrawingFontPixels);
    font.setPixelSize(pixels * std::max(1, scale));
    font.setBold(f.Bold);
    font.setItalic(f.Italic);
    font.setUnderline(f.Underline);
    font.setKerning(false);
    // Aliased like the rest of the picture, so pixels are the same on every surface.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

TDrawingFont DrawingFontOf(const QFont& font) {
    TDrawingFont f;
    f.Family = font.family().toStdString();
    int32_t pixels = font.pixelSize();
    if (pixels <= 0) pixels = static_cast<int32_t>(std::lround(font.pointSizeF() * 96.0 / 72.0));
    f.PixelSize = std::clamp(pixels, kMinDrawingFontPixels, kMaxDrawingFontPixels);
    f.Bold = font.bold();
    f.Italic = font.italic();
    f.Underline = font.underline();
    return f;
}
