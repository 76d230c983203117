// The state of one parse, shared by the grammar's actions and ParseExpression.
#pragma once

#include <cstdint>

#include "errors.h"
#include "scanner.h"

struct ParseContext {
    TScanner scanner;
    TExpression* result = nullptr;
    int32_t code = 0;
    int32_t errorPos = -1;  // 0-based caret position

    void Fail(int32_t c, int32_t pos1) {
        code = c;
        errorPos = pos1 - 1;
    }
    void SyntaxError() {
        code = ecSyntax;
        errorPos = scanner.OffsetAfterLastToken();
    }
};
