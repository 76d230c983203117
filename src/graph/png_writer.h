// PNG files of opaque pictures, written with zlib: a palette (1, 2, 4 or 8 bits an index) when
// the picture has at most 256 colours, 8-bit RGB otherwise. Graph pictures hold a handful of
// colours in long runs: run-length deflate without row filters is fast and compresses them well.
#pragma once

#include <QImage>
#include <cstddef>
#include <functional>

// Receives the file's bytes in order; false stops the writing.
using PngSink = std::function<bool(const unsigned char* data, size_t size)>;

// Writes the picture's colours (any alpha is ignored) and its dots per metre. False when the
// sink refuses bytes or memory runs out.
bool WritePng(const QImage& image, const PngSink& sink);
