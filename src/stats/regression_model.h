// The eight regression models: their numbering, degrees, and the names and equation templates
// under which the report and the graph list show them.
#pragma once

#include <cstdint>

// Numbered as the rows of the regression dialog's type list.
enum class TRegressionType : uint8_t {
    Linear = 0,
    Quadratic = 1,
    Cubic = 2,
    Quartic = 3,
    Logarithmic = 4,
    Exponential = 5,
    Power = 6,
    MedianMedian = 7,
};

inline constexpr int kRegressionTypeCount = 8;
inline constexpr int kMaxDegree = 4;

// The degree d of the fitted polynomial in term 1 (1 for every non-polynomial model).
int ModelDegree(TRegressionType type);
// Linear to Quartic: the models the dialog refuses for too few records.
bool IsPolynomialModel(TRegressionType type);
// "Linear", "Quadratic", ... as the report caption names them.
const char* ModelReportName(TRegressionType type);
// "linear" to "quartic" for the too-few-records message; nullptr for the other models.
const char* ModelValidationName(TRegressionType type);
// The equation with one "%s" per shown coefficient, leading coefficient first.
const char* ModelEquationTemplate(TRegressionType type);
// How many coefficient slots the report and the equation show.
int ShownCoefficientCount(TRegressionType type);
