// Error messages and the mapping of arithmetic faults to codes.
#include "errors.h"

#include <cmath>

// Turns error codes into fixed texts and arithmetic exceptions into those same codes. A non-finite
// result reaches RaiseNonFinite through CheckFinite, travels up as an EArithmeticFault, and
// FaultCode gives the catcher a code that ErrorMessage can word. ecError has no case of its own,
// so code 1 reads "Error" just like an unlisted number such as 19. The texts are string literals,
// so callers may keep the pointers and must not free them.
const char* ErrorMessage(int32_t code) {
    switch (code) {
        case ecNone:
            return "No error";
        case ecNoLeftOperand:
            return "No left operand";
        case ecNoRightOperand:
            return "No right operand";
        case ecParensUnbalanced:
            return "Parentheses do not balance";
        case ecEmptyParens:
            return "Nothing between parentheses";
        case ecMissingArgument:
            return "Function argument missing";
        case ecIncompatibleOperands:
            return "Incompatible operand types";
        case ecDivisionByZero:
            return "Division by zero";
        case ecDomain:
            return "Domain error";
        case ecOverflow:
            return "Overflow";
        case ecListMismatch:
            return "Mismatched number of list items";
        case ecNothingBeforeComma:
            return "Nothing before comma";
        case ecNothingAfterComma:
            return "Nothing after comma";
        case ecInvalidRoot:
            return "Invalid root";
        case ecTooManyArguments:
            return "Too many arguments";
        case ecNotEnoughArguments:
            return "Not enough arguments";
        case ecMissing:
            return "Missing";
        case ecUninitializedVariable:
            return "Uninitialized variable used";
        case ecInvalidArgument:
            return "Invalid argument";
        case ecInvalidIndex:
            return "Invalid index";
        case ecIndexOutOfRange:
            return "Index out of range";
        case ecBracketsUnbalanced:
            return "Brackets do not balance";
        case ecBracketsWithoutList:
            return "Brackets without list";
        case ecEmptyBrackets:
            return "Nothing between brackets";
        case ecNestedLists:
            return "Nested lists are not allowed";
        case ecPositiveNumberExpected:
            return "Positive number expected";
        case ecSyntax:
            return "Syntax error";
        case ecXNotAllowed:
            return "Expressions with X are not allowed here";
        case ecTNotAllowed:
            return "Expressions with T are not allowed here";
        case ecUnrecognized:
            return "Unrecognized element";
        case ecInvalidNumber:
            return "Invalid number";
        default:
            return "Error";
    }
}

// Overflow and division by zero read the same here as in ErrorMessage, but an invalid operation is
// worded more precisely than through FaultCode, where it ends as plain "Error".
const char* EArithmeticFault::what() const noexcept {
    switch (kind_) {
        case FaultKind::Overflow:
            return "Overflow";
        case FaultKind::DivisionByZero:
            return "Division by zero";
        case FaultKind::InvalidOperation:
            return "Invalid floating-point operation";
    }
    // Reached only if kind_ holds a value outside the three enumerators; with no default case,
    // compilers that check enum switches can point to a kind added later.
    return "Arithmetic fault";
}

int32_t FaultCode(const EArithmeticFault& fault) {
    switch (fault.Kind()) {
        case FaultKind::Overflow:
            return ecOverflow;
        case FaultKind::DivisionByZero:
            return ecDivisionByZero;
        case FaultKind::InvalidOperation:
            return ecError;
    }
    return ecError;
}

void RaiseNonFinite(Real value) {
    throw EArithmeticFault(std::isnan(value) ? FaultKind::InvalidOperation : FaultKind::Overflow);
}
