// TDrawingFont: the font of a text box as the user chose it (family name, character height in
// pixels, style), and the Qt font it resolves to through the system's font matching.
#pragma once

#include <QFont>
#include <cstdint>
#include <string>

inline constexpr int32_t kMinDrawingFontPixels = 1;
inline constexpr int32_t kMaxDrawingFontPixels = 1000;

struct TDrawingFont {
    // "Arial" matches a metric-compatible family (Liberation Sans) where Arial itself is
    // missing, so boxes keep the sizes their texts had where they were made.
    std::string Family = "Arial";
    int32_t PixelSize = 13;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    bool operator==(const TDrawingFont&) const = default;
};

// The font for drawing at `scale` device pixels per pixel. A family the machine lacks falls
// back through the font matching to a family it has; the stored name stays as given.
QFont ToQFont(const TDrawingFont& font, int32_t scale = 1);

// The drawing font of a Qt font (for instance from the font dialog); sizes in points are
// taken at 96 dots per inch.
TDrawingFont DrawingFontOf(const QFont& font);
