// Pictures written to files: PNG at the pixel size, SVG and PDF at one unit per pixel, all
// painted through the same callback, so every format shows what the screen shows.
#pragma once

#include <QImage>
#include <QPaintDevice>
#include <functional>
#include <optional>
#include <string>

class QIODevice;
class QSvgGenerator;

enum class PictureFormat { Png, Svg, Pdf };

// A width x height image at the screen's 96 dots per inch; null without the memory for it.
QImage NewScreenImage(int width, int height);
// Makes svg write a width x height picture into output, one unit per pixel at 96 dpi.
void SetUpSvg(QSvgGenerator& svg, QIODevice* output, int width, int height);

// The format a file name asks for by its ending (.png, .svg, .pdf in any letter case).
std::optional<PictureFormat> PictureFormatOf(const std::string& path);

// Paints a width x height picture into the file; false with the problem when it cannot.
bool WritePictureFile(const std::string& path, int width, int height,
                      const std::function<void(QPaintDevice&)>& paint, std::string& problem);
