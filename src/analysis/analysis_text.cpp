/*
 * Builds the results and sentences of failed analyses. Failure wraps a message in a result whose
 * Ok stays false, and the message functions share BetweenText and AtText, so points and intervals
 * read alike in all of them.
 */
#include "analysis_text.h"

#include "format_number.h"

TAnalysisResult Failure(std::string message) {
    TAnalysisResult r;
    r.Message = std::move(message);
    return r;
}

std::string BetweenText(Real a, Real b) {
    return "between " + FormatNumber(a) + " and " + FormatNumber(b);
}

std::string AtText(char variable, Real x) {
    return std::string(1, variable) + " = " + FormatNumber(x);
}

std::string NotDefinedAtMessage(char variable, Real x) {
    return "The function is not defined at " + AtText(variable, x);
}

std::string NotDefinedBetweenMessage(Real a, Real b) {
    return "The function is not defined anywhere " + BetweenText(a, b);
}

std::string GaveUpMessage(Real a, Real b) {
    return "The search " + BetweenText(a, b) + " needed too many evaluations";
}
