/*
 * Turns cell values into text that suits a pixel width, measured with the cell's font. A number is
 * tried in its normal form, then with fewer digits, and what is still too wide goes through the
 * general shortening.
 */
#include "cell_text.h"

#include "format_number.h"
#include "general_format.h"

namespace {

constexpr int kNarrowDigits = 8;

bool Fits(const QString& text, const QFontMetrics& metrics, int width) {
    return metrics.horizontalAdvance(text) <= width;
}

}  // namespace

QString ShortenToWidth(const QString& text, const QFontMetrics& metrics, int width) {
    if (Fits(text, metrics, width)) return text;
    const QString dots = QStringLiteral("...");
    // "12345678" is tried as "123456...", then "12345..." and so on. A text of one or two
    // characters leaves nothing to keep and ends as its first character, even if that is too wide.
    QString kept = text.left(std::max<qsizetype>(0, text.size() - 2));
    while (!kept.isEmpty() && !Fits(kept + dots, metrics, width)) kept.chop(1);
    if (kept.isEmpty()) return text.left(1);
    return kept + dots;
}

QString CellNumberText(Real x, const QFontMetrics& metrics, int width) {
    QString text = QString::fromStdString(FormatNumber(x));
    if (!Fits(text, metrics, width)) {
        char buf[kGeneralFormatBufferSize];
        text = QString::fromLatin1(
            buf, static_cast<qsizetype>(FormatGeneralInto(x, kNarrowDigits, buf)));
    }
    return ShortenToWidth(text, metrics, width);
}
