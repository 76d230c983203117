// The texts of the data grid's cells: numbers in the Numeric Output form, or with 8 significant
// digits when that is too wide, and any text shortened with "..." to fit its cell.
#pragma once

#include <QFontMetrics>
#include <QString>

#include "real.h"

// A text wider than width loses its last two characters to "..."; then, while still too wide,
// the character before the "..." goes; if only "..." would remain, the first character alone
// is shown.
QString ShortenToWidth(const QString& text, const QFontMetrics& metrics, int width);

// FormatNumber of x, or "%.8g" when that does not fit width; shortened if even that is too wide.
QString CellNumberText(Real x, const QFontMetrics& metrics, int width);
