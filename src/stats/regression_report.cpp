/*
 * Turns a fitted TRegress into report text. The coefficients are read by slot, so the conversion
 * has to run first for the exponential and power models; the lines then pair each slot with a
 * letter of the equation.
 */
#include "regression_report.h"

#include <cmath>

#include "data_list.h"
#include "errors.h"
#include "format_number.h"
#include "graphed_equation.h"

// Call once per fit, since a second call would exponentiate again. Both values are read up front
// because the slots swap roles: slot 0 goes from c1 to a, slot 1 from c0 to b. Exponential slots
// {ln 3, ln 2} become {2, 3}, shown as 2*3^x.
void ConvertFittedCoefficients(TRegress& regress) {
    const Real c0 = regress.Coefficient(0);
    const Real c1 = regress.Coefficient(1);
    switch (regress.RegressionType) {
        case TRegressionType::Exponential:
            regress.Coefficients[0] = CheckFinite(std::exp(c0));
            regress.Coefficients[1] = CheckFinite(std::exp(c1));
            break;
        case TRegressionType::Power:
            regress.Coefficients[0] = CheckFinite(std::exp(c0));
            regress.Coefficients[1] = c1;
            break;
        default:
            break;
    }
}

std::string RegressionCaption(TRegressionType type) {
    return std::string(ModelReportName(type)) + " Regression";
}

namespace {

std::string ListName(const IDataList* list) {
    return list != nullptr ? list->Name() : "";
}

}  // namespace

std::vector<std::string> RegressionReportLines(const TRegress& regress, int decimals) {
    const TRegressionType type = regress.RegressionType;
    auto show = [decimals](Real v) { return FormatNumber(v, decimals); };
    // Five letters cover the quartic model, which shows the most coefficients.
    static const char kLetters[] = "abcde";

    std::vector<std::string> lines;
    lines.push_back("X-Values: " + ListName(regress.XList) +
                    "\tY-Values: " + ListName(regress.YList));
    std::vector<std::string> letters;
    for (int k = 0; k < ShownCoefficientCount(type); ++k) letters.emplace_back(1, kLetters[k]);
    lines.push_back("y = " + FillEquationTemplate(ModelEquationTemplate(type), letters));
    for (int k = 0; k < ShownCoefficientCount(type); ++k)
        lines.push_back(letters[k] + " = " + show(regress.Coefficients[k]));
    lines.push_back(" ");
    if (type == TRegressionType::MedianMedian) {
        for (int i = 0; i < 3; ++i) {
            const TSummaryPoint& p = regress.SummaryPoints[i];
            lines.push_back("Summary Point " + std::to_string(i + 1) + ": (" + show(p.X) + " , " +
                            show(p.Y) + ")");
        }
    } else {
        lines.push_back("R Squared = " + show(regress.RSquared));
        // R is also computed for the other least-squares models of degree 1, but only the linear
        // report shows it.
        if (type == TRegressionType::Linear) lines.push_back("r = " + show(regress.R));
        lines.push_back("SumXY = " + show(regress.SumXY));
    }
    return lines;
}
