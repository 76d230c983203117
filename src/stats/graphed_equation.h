// The text of a fitted equation as it is entered into the graph list, and the filling of the
// models' equation templates that the report shares.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "real.h"
#include "regression_model.h"

// Replaces the k-th "%s" of the template by parts[k] (missing parts give empty text).
std::string FillEquationTemplate(const std::string& equationTemplate,
                                 const std::vector<std::string>& parts);

// The equation in the general number format. A coefficient of exactly 1 directly before an x
// disappears (1x becomes x) unless it is the last placeholder, and a trailing " + 0" goes.
std::string GraphedEquationText(TRegressionType type,
                                const std::array<Real, kMaxDegree + 1>& coefficients);
