// Text-to-number routines of the number fields: the plain decimal reader used when a field has no
// routine of its own, and the dialogs' routine that parses and evaluates an expression.
#pragma once

#include <string>

#include "real.h"

// "Entry must be a number": what a number field's conversion reports for a generic failure.
extern const char* const kEntryMustBeNumber;

// Reads optional leading spaces, an optional sign, digits with an optional point and an optional
// exponent. Returns 0 when the whole text is such a number (number set), else the 1-based
// position of the first character that does not fit (number left alone).
int ReadPlainNumber(const std::string& text, Real& number);

// The dialogs' conversion: the text is parsed as an expression without X and T under the current
// settings and must give exactly one value. errorPos 0 means number holds it; otherwise errorPos
// is the 1-based position of the error and errorStr its message (left alone for a generic one).
void EntryFieldStringToNumber(const std::string& expression, Real& number, std::string& errorStr,
                              int& errorPos);
