/*
 * Turns fitted coefficients into equation text by choosing a text for each placeholder of the
 * model's template and then filling them in from left to right.
 */
#include "graphed_equation.h"

#include "format_number.h"

// With "%s + %sx" and the single part "2" the result is "2 + x"; surplus parts are ignored.
std::string FillEquationTemplate(const std::string& equationTemplate,
                                 const std::vector<std::string>& parts) {
    std::string out;
    size_t k = 0;
    for (size_t i = 0; i < equationTemplate.size(); ++i) {
        if (equationTemplate.compare(i, 2, "%s") == 0) {
            if (k < parts.size()) out += parts[k];
            ++k;
            ++i;
        } else {
            out += equationTemplate[i];
        }
    }
    return out;
}

std::string GraphedEquationText(TRegressionType type,
                                const std::array<Real, kMaxDegree + 1>& coefficients) {
    const std::string tmpl = ModelEquationTemplate(type);
    const int shown = ShownCoefficientCount(type);
    std::vector<std::string> parts;
    size_t at = 0;
    for (int k = 0; k < shown; ++k) {
        // Moves just past the current placeholder, so the next search finds the following one. The
        // template must hold at least as many placeholders as coefficients shown.
        at = tmpl.find("%s", at) + 2;
        const bool last = k == shown - 1;
        const bool beforeX = at < tmpl.size() && tmpl[at] == 'x';
        // For "%sx + %s", coefficients 1 and 5 give "x + 5".
        if (coefficients[k] == 1 && !last && beforeX)
            parts.emplace_back();
        else
            parts.push_back(FormatGeneral(coefficients[k]));
    }
    std::string text = FillEquationTemplate(tmpl, parts);
    // A zero constant would graph as "... + 0".
    if (text.size() >= 4 && text.compare(text.size() - 2, 2, " 0") == 0)
        text.erase(text.size() - 4);
    return text;
}
