// The text report of a finished fit: its caption and the memo lines, and the conversion of the
// logarithmic fits of the exponential and power models into their a and b.
#pragma once

#include <string>
#include <vector>

#include "regress.h"

// Exponential: a = e^c0, b = e^c1; Power: a = e^c0, b = c1; other models are left alone.
// Throws EArithmeticFault when a or b overflows.
void ConvertFittedCoefficients(TRegress& regress);

// "Linear Regression", "Median-Median Regression", ...
std::string RegressionCaption(TRegressionType type);

// The memo lines, numbers shown by FormatNumber with the given number of decimals
// (-1: the general format). Call after ConvertFittedCoefficients.
std::vector<std::string> RegressionReportLines(const TRegress& regress, int decimals);
