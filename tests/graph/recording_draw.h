// A drawing surface that paints into an image like the real one and also logs every move,
// line, pixel, text and ellipse, so tests can check the exact calls of a picture.
#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "kx_draw.h"

struct DrawOp {
    enum Kind { Move, Line, Pixel, Text, Ellipse } kind;
    int x, y, x2 = 0, y2 = 0;
    TColor color = 0;  // pen colour (lines), pixel colour, or font colour (text)
    std::string text;
    bool operator==(const DrawOp&) const = default;
};

class RecordingDraw : public TKxDraw {
  public:
    explicit RecordingDraw(QImage& image) : TKxDraw(&image) {}

    void MoveTo(int32_t x, int32_t y) override {
        ops.push_back({DrawOp::Move, x, y, 0, 0, 0, {}});
        TKxDraw::MoveTo(x, y);
    }
    void LineTo(int32_t x, int32_t y) override {
        ops.push_back({DrawOp::Line, x, y, 0, 0, PenColor(), {}});
        TKxDraw::LineTo(x, y);
    }
    void SetPixel(int32_t x, int32_t y, TColor color) override {
        ops.push_back({DrawOp::Pixel, x, y, 0, 0, color, {}});
        TKxDraw::SetPixel(x, y, color);
    }
    void TextOut(int32_t x, int32_t y, const std::string& text) override {
        ops.push_back({DrawOp::Text, x, y, 0, 0, FontColor(), text});
        TKxDraw::TextOut(x, y, text);
    }
    void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
        ops.push_back({DrawOp::Ellipse, x1, y1, x2, y2, PenColor(), {}});
        TKxDraw::Ellipse(x1, y1, x2, y2);
    }

    size_t Count(DrawOp::Kind kind) const {
        size_t n = 0;
        for (const DrawOp& op : ops) n += op.kind == kind;
        return n;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const DrawOp& op : ops)
            if (op.kind == DrawOp::Text) t.push_back(op.text);
        return t;
    }

    std::vector<DrawOp> ops;
};

// A white W x H image at 96 dots per inch, as the screen picture is.
inline QImage BlankImage(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    return image;
}

// The pixel as 0x00BBGGRR, the program's colour layout.
inline TColor PixelColor(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return MakeColor(static_cast<uint8_t>(qRed(p)), static_cast<uint8_t>(qGreen(p)),
                     static_cast<uint8_t>(qBlue(p)));
}
