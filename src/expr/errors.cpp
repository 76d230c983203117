// Error messages and the mapping of arithmetic faults to codes.
#include "errors.h"

#include <cmath>

const char* ErrorMessage(int32_t code) {
    switch (code) {
        case 0:
            return "No error";
        case 2:
            return "No left operand";
        case 3:
            return "No right operand";
        case 4:
            return "Parentheses do not balance";
        case 5:
            return "Nothing between parentheses";
        case 6:
            return "Function argument missing";
        case 7:
            return "Incompatible operand types";
        case 8:
            return "Division by zero";
        case 9:
            return "Domain error";
        case 10:
            return "Overflow";
        case 11:
            return "Mismatched number of list items";
        case 12:
            return "Nothing before comma";
        case 13:
            return "Nothing after comma";
        case 14:
            return "Invalid root";
        case 15:
            return "Too many arguments";
        case 16:
            return "Not enough arguments";
        case 17:
            return "Missing";
        case 18:
            return "Uninitialized variable used";
        case 20:
            return "Invalid argument";
        case 21:
            return "Invalid index";
        case 22:
            return "Index out of range";
        case 23:
            return "Brackets do not balance";
        case 24:
            return "Brackets without list";
        case 25:
            return "Nothing between brackets";
        case 26:
            return "Nested lists are not allowed";
        case 27:
            return "Positive number expected";
        case 28:
            return "Syntax error";
        case 29:
            return "Expressions with X are not allowed here";
        case 30:
            return "Expressions with T are not allowed here";
        case -1:
            return "Unrecognized element";
        case -2:
            return "Invalid number";
        default:
            return "Error";
    }
}

const char* EArithmeticFault::what() const noexcept {
    switch (kind_) {
        case FaultKind::Overflow:
            return "Overflow";
        case FaultKind::DivisionByZero:
            return "Division by zero";
        case FaultKind::InvalidOperation:
            return "Invalid floating-point operation";
    }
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
