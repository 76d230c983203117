// The arithmetic of the expression language: every operator and function with its domain rules.
// Each returns 0 or an error code; overflow and invalid operations throw EArithmeticFault.
#pragma once

#include <cstdint>

#include "real.h"

int32_t ApplyOperator(uint8_t op, Real a, Real b, Real& out);
int32_t ApplyFunction(uint8_t func, Real x, Real& out);

// a to the power b by the language's rules (integer powers by repeated squaring).
int32_t Power(Real a, Real b, Real& out);

// A uniform pseudo-random number in [0, 1), from a generator seeded from the clock.
Real NextRandom();
