// Pictures written to files: PNG at the pixel size, SVG and PDF at one unit per pixel, all
// painted through the same callback, so every format shows what the screen shows.
#pragma once

#include <QPaintDevice>
#include <functional>
#include <optional>
#include <string>

enum class PictureFormat { Png, Svg, Pdf };

// The format a file name asks for by its ending (.png, .svg, .pdf in any letter case).
std::optional<PictureFormat> PictureFormatOf(const std::string& path);

// Paints a width x height picture into the file; false with the problem when it cannot.
bool WritePictureFile(const std::string& path, int width, int height,
                      const std::function<void(QPaintDevice&)>& paint, std::string& problem);
