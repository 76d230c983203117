// Picture files through QImage and the PNG writer, QSvgGenerator and QPdfWriter.
#include "picture_file.h"

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cctype>

#include "png_writer.h"

namespace {

// Only the characters of text are folded to lower case, so suffix must already be lower case:
// "Plot.PNG" matches ".png", but a suffix of ".PNG" would match nothing.
bool EndsWithNoCase(const std::string& text, const std::string& suffix) {
    // Also keeps the unsigned subtraction in the loop from wrapping round.
    if (text.size() < suffix.size()) return false;
    for (size_t i = 0; i < suffix.size(); ++i) {
        // The cast matters for non-ASCII bytes: where char is signed they are negative, and
        // std::tolower is undefined for such values.
        if (std::tolower(static_cast<unsigned char>(text[text.size() - suffix.size() + i])) !=
            suffix[i])
            return false;
    }
    return true;
}

}  // namespace

QImage NewScreenImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull()) return image;
    // 96 dots per inch / 0.0254 metres per inch = 3779.5, rounded up to 3780.
    image.setDotsPerMeterX(3780);  // 96 dots per inch, as on the screen
    image.setDotsPerMeterY(3780);
    return image;
}

void SetUpSvg(QSvgGenerator& svg, QIODevice* output, int width, int height) {
    svg.setOutputDevice(output);
    svg.setSize(QSize(width, height));
    svg.setViewBox(QRect(0, 0, width, height));
    svg.setResolution(96);
    svg.setTitle(QStringLiteral("Quorvane graph"));
}

std::optional<PictureFormat> PictureFormatOf(const std::string& path) {
    if (EndsWithNoCase(path, ".png")) return PictureFormat::Png;
    if (EndsWithNoCase(path, ".svg")) return PictureFormat::Svg;
    if (EndsWithNoCase(path, ".pdf")) return PictureFormat::Pdf;
    return std::nullopt;
}

// Success returns from inside the branches; an unknown ending, a failed open and a failed write
// all fall through to the one message at the end.
bool WritePictureFile(const std::string& path, int width, int height,
                      const std::function<void(QPaintDevice&)>& paint, std::string& problem) {
    const std::optional<PictureFormat> format = PictureFormatOf(path);
    const QString name = QString::fromLocal8Bit(path.c_str());
    if (format == PictureFormat::Png) {
        // The PNG is painted in memory before the file is opened, so running out of memory here
        // leaves an existing file untruncated.
        QImage image = NewScreenImage(width, height);
        if (image.isNull()) {
            problem = "not enough memory for a picture of this size";
            return false;
        }
        // A new QImage has uninitialised pixels, so whatever paint leaves uncovered must be given
        // a colour first.
        image.fill(Qt::white);
        paint(image);
        QFile file(name);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            const bool written = WritePng(image, [&](const unsigned char* data, size_t size) {
                return file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) ==
                       static_cast<qint64>(size);
            });
            file.close();
            // Closing flushes buffered data, which can still fail on a full disk, so the error is
            // checked after close as well as the writer's own result.
            if (written && file.error() == QFileDevice::NoError) return true;
        }
    } else if (format) {
        QFile file(name);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            if (format == PictureFormat::Svg) {
                // The generator lives only in this block and is gone before the file closes; paint
                // must have finished its painter by the time it returns.
                QSvgGenerator svg;
                SetUpSvg(svg, &file, width, height);
                paint(svg);
            } else {
                // One point per pixel: the page is the picture, at the screen's scale.
                QPdfWriter pdf(&file);
                // A point is 1/72 inch, so at 72 dpi an 800 x 600 picture gets an 800 x 600 point
                // page and the callback's pixel coordinates fit unscaled.
                pdf.setResolution(72);
                // Portrait holds even for wide pictures, because Landscape would swap the given
                // width and height; ExactMatch prevents snapping to a standard paper size.
                pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(width, height), QPageSize::Point,
                                                        QString(), QPageSize::ExactMatch),
                                              QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
                pdf.setTitle(QStringLiteral("Quorvane graph"));
                paint(pdf);
            }
            file.close();
            if (file.error() == QFileDevice::NoError) return true;
        }
    }
    problem = "cannot write " + path;
    return false;
}
