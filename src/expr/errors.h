// Error codes of the expression language with their fixed messages, the per-item evaluation
// result, and the arithmetic-fault exception that interrupts an evaluation.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "real.h"

// Error codes. The ones marked reserved are never raised; ErrorMessage still knows their texts.
enum ErrorCodes : int32_t {
    ecNone = 0,
    ecError = 1,
    ecNoLeftOperand = 2,
    ecNoRightOperand = 3,
    ecParensUnbalanced = 4,
    ecEmptyParens = 5,
    ecMissingArgument = 6,
    ecIncompatibleOperands = 7,  // reserved
    ecDivisionByZero = 8,
    ecDomain = 9,
    ecOverflow = 10,
    ecListMismatch = 11,
    ecNothingBeforeComma = 12,
    ecNothingAfterComma = 13,
    ecInvalidRoot = 14,            // reserved
    ecTooManyArguments = 15,       // reserved
    ecNotEnoughArguments = 16,     // reserved
    ecMissing = 17,                // reserved
    ecUninitializedVariable = 18,  // reserved
    ecInvalidArgument = 20,        // reserved
    ecInvalidIndex = 21,
    ecIndexOutOfRange = 22,
    ecBracketsUnbalanced = 23,
    ecBracketsWithoutList = 24,
    ecEmptyBrackets = 25,
    ecNestedLists = 26,
    ecPositiveNumberExpected = 27,
    ecSyntax = 28,
    ecXNotAllowed = 29,
    ecTNotAllowed = 30,
    ecUnrecognized = -1,
    ecInvalidNumber = -2,
};

// The outcome of evaluating one item: Position is 1-based, Value is meaningful only when Code is 0.
struct EvalResult {
    int32_t Code = 0;
    int32_t Position = 0;
    Real Value = 0;
};

// The exact text of a code; "Error" for every code the table does not list.
const char* ErrorMessage(int32_t code);

enum class FaultKind { Overflow, DivisionByZero, InvalidOperation };

// Thrown when an operation would produce an infinity or a NaN; never left in a result.
class EArithmeticFault : public std::exception {
  public:
    explicit EArithmeticFault(FaultKind kind) : kind_(kind) {}
    FaultKind Kind() const { return kind_; }
    const char* what() const noexcept override;

  private:
    FaultKind kind_;
};

// Overflow -> 10, division by zero -> 8, any other arithmetic fault -> 1.
int32_t FaultCode(const EArithmeticFault& fault);

// Throws the fault that a non-finite result stands for: NaN is an invalid operation,
// an infinity an overflow. Cheap enough to call after every operation.
[[noreturn]] void RaiseNonFinite(Real value);
inline Real CheckFinite(Real value) {
    if (__builtin_isfinite(value)) [[likely]]
        return value;
    RaiseNonFinite(value);
}
