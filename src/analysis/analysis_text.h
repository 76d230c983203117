// The outcome of an analysis command and the sentences that report its failures.
// Kept in one place so that every routine, the Calculate menu and the CLI word them alike.
#pragma once

#include <cstdint>
#include <string>

#include "real.h"

struct TAnalysisResult {
    bool Ok = false;
    Real X = 0, Y = 0;    // the point found: zero, extremum, intersection or value
    Real Value = 0;       // the slope or the integral
    std::string Message;  // why there is no answer, when not Ok
    int64_t Evaluations = 0;
};

TAnalysisResult Failure(std::string message);

// "between -1 and 1", numbers by FormatNumber.
std::string BetweenText(Real a, Real b);
// "x = 0" (or "t = 0"): where a point lies.
std::string AtText(char variable, Real x);

std::string NotDefinedAtMessage(char variable, Real x);
std::string NotDefinedBetweenMessage(Real a, Real b);
std::string GaveUpMessage(Real a, Real b);
