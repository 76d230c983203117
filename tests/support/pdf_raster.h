// Test support: the first page of a PDF file as an image, rasterized by pdftoppm (poppler-utils)
// without antialiasing, so that every pixel has a colour that was drawn.
#pragma once

#include <unistd.h>

#include <QImage>
#include <QImageReader>
#include <QString>
#include <cstdlib>
#include <string>

inline bool HavePdfRasterizer() {
    return std::system("pdftoppm -v >/dev/null 2>&1") == 0;
}

// A null image when the file could not be rasterized.
inline QImage RasterizePdfPage(const std::string& pdf, int dpi) {
    static int counter = 0;
    const std::string prefix = std::string(P_tmpdir) + "/qv_pdfpage_" + std::to_string(getpid()) +
                               "_" + std::to_string(++counter);
    const std::string cmd = "pdftoppm -f 1 -l 1 -singlefile -png -aa no -aaVector no -r " +
                            std::to_string(dpi) + " '" + pdf + "' '" + prefix + "'";
    if (std::system(cmd.c_str()) != 0) return {};
    const std::string png = prefix + ".png";
    // A whole sheet at 600 dpi is larger than the reader takes by default.
    QImageReader::setAllocationLimit(1024);
    QImage image(QString::fromStdString(png));
    std::remove(png.c_str());
    return image.convertToFormat(QImage::Format_RGB32);
}
