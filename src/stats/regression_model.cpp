/*
 * Answers questions about a model by looking up its row in one constant table. The rows follow the
 * numbering of TRegressionType, so a new model needs its row at the matching position.
 */
#include "regression_model.h"

namespace {

// shown has to equal the number of "%s" in equationTemplate, because the report creates that many
// letters to fill it.
struct ModelInfo {
    int degree;
    const char* reportName;
    const char* validationName;
    const char* equationTemplate;
    int shown;
};

// The quartic template really has no blank before its last placeholder: the graphed equation
// keeps its "+0" because of it.
constexpr ModelInfo kModels[kRegressionTypeCount] = {
    {1, "Linear", "linear", "%sx + %s", 2},
    {2, "Quadratic", "quadratic", "%sx^2 + %sx + %s", 3},
    {3, "Cubic", "cubic", "%sx^3 + %sx^2 + %sx + %s", 4},
    {4, "Quartic", "quartic", "%sx^4 + %sx^3 + %sx^2 + %sx +%s", 5},
    {1, "Logrithmic", nullptr, "%s*ln(x) + %s", 2},
    {1, "Exponential", nullptr, "%s*%s^x", 2},
    {1, "Power", nullptr, "%s*x^%s", 2},
    {1, "Median-Median", nullptr, "%sx + %s", 2},
};

// A value beyond the table falls back to the linear row instead of reading past the end.
const ModelInfo& Info(TRegressionType type) {
    const auto i = static_cast<unsigned>(type);
    return kModels[i < kRegressionTypeCount ? i : 0];
}

}  // namespace

int ModelDegree(TRegressionType type) {
    return Info(type).degree;
}

// Relies on the polynomial models being numbered first, without gaps.
bool IsPolynomialModel(TRegressionType type) {
    return type <= TRegressionType::Quartic;
}

const char* ModelReportName(TRegressionType type) {
    return Info(type).reportName;
}

const char* ModelValidationName(TRegressionType type) {
    return Info(type).validationName;
}

const char* ModelEquationTemplate(TRegressionType type) {
    return Info(type).equationTemplate;
}

int ShownCoefficientCount(TRegressionType type) {
    return Info(type).shown;
}
