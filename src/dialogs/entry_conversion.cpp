// Text-to-number routines of the number fields.
#include "entry_conversion.h"

#include <algorithm>
#include <charconv>

#include "constant_expression.h"
#include "errors.h"
#include "expr_settings.h"

const char* const kEntryMustBeNumber = "Entry must be a number";

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

int ReadPlainNumber(const std::string& text, Real& number) {
    const size_t n = text.size();
    size_t i = 0;
    while (i < n && text[i] == ' ') ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const size_t start = i;
    size_t digits = 0;
    while (i < n && IsDigit(text[i])) ++i, ++digits;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && IsDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return static_cast<int>(i) + 1;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        if (i >= n || !IsDigit(text[i])) return static_cast<int>(i) + 1;
        while (i < n && IsDigit(text[i])) ++i;
    }
    if (i < n) return static_cast<int>(i) + 1;

    // from_chars reads the C format whatever the process locale says.
    Real magnitude = 0;
    const auto [end, ec] = std::from_chars(text.data() + start, text.data() + n, magnitude);
    if (ec != std::errc() || end != text.data() + n) return static_cast<int>(start) + 1;
    number = negative ? -magnitude : magnitude;
    return 0;
}

void EntryFieldStringToNumber(const std::string& expression, Real& number, std::string& errorStr,
                              int& errorPos) {
    const TConstantValue c = EvaluateConstant(expression, CurrentExprSettings());
    if (!c.Parsed()) {
        // A blank text is no number: refuse it at its start with the generic message.
        errorPos = c.Blank() ? 1 : c.ErrorPos + 1;
        if (!c.Blank()) errorStr = c.ErrorText;
        return;
    }
    if (!c.Single()) {
        errorPos = 1;
        return;
    }
    if (c.First.Code != ecNone) {
        errorStr = ErrorMessage(c.First.Code);
        // The result's position already counts from 1; a fault has none and points at the start.
        errorPos = std::max(1, static_cast<int>(c.First.Position));
        return;
    }
    number = c.First.Value;
    errorPos = 0;
}
