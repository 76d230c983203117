// The operator and function codes of the expression language: what the scanner assigns, the
// nodes hold and the math operations dispatch on. The numbers are fixed (printing relies on them).
#pragma once

#include <cstdint>

enum OperatorCode : uint8_t {
    opPlus = 0,
    opMinus = 1,
    opTimes = 2,
    opDivide = 3,
    opPower = 4,
    opRoot = 5,  // A RT B: the A-th root of B
    opEqual = 6,
    opLess = 7,
    opGreater = 8,
    opLessEqual = 9,
    opGreaterEqual = 10,
    opNotEqual = 11,
    opAnd = 12,
    opOr = 13,
    opXor = 14,
    opIndex = 15,  // L[K]
};

enum FunctionCode : uint8_t {
    fnSin = 0,
    fnCos = 1,
    fnTan = 2,
    fnArcSin = 3,
    fnArcCos = 4,
    fnArcTan = 5,
    fnSinh = 6,
    fnCosh = 7,
    fnTanh = 8,
    fnArcSinh = 9,
    fnArcCosh = 10,
    fnArcTanh = 11,
    fnFactorial = 12,  // the postfix !
    fnSqrt = 13,
    fnNegate = 14,  // the prefix minus
    fnIdentity = 15,
    fnLog = 16,
    fnLn = 17,
    fnAbs = 18,
    fnRound = 19,
    fnNot = 20,
    fnIPart = 21,
    fnExp = 22,
    fnFPart = 23,
    fnSum = 24,  // list functions: one value from all items of the argument
    fnAvg = 25,
};
