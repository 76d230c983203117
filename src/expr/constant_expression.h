// EvaluateConstant: a text that must stand for a constant (no X, no T) parsed and evaluated in
// one step; what the CLI's option values, the number fields and the expression evaluator share.
#pragma once

#include <string>

#include "expr_settings.h"
#include "expression.h"

struct TConstantValue {
    ExprPtr Tree;           // nullptr for a blank text or a failed parse
    std::string ErrorText;  // the parse failure's message; empty for a blank text
    int ErrorPos = -1;      // the parse failure's 0-based caret position
    // Item 1 of the tree. An arithmetic fault gives its code with Position 0.
    EvalResult First;

    bool Blank() const { return !Tree && ErrorText.empty(); }
    bool Parsed() const { return Tree != nullptr; }
    // True when the tree has exactly one item (a list or a data list may have more, or none).
    bool Single() const { return Tree && Tree->Count() == 1; }
    // The display text of every item, "(1,2)" for a list; only for a parsed text.
    std::string ValueText() const;
};

TConstantValue EvaluateConstant(const std::string& text, const ExprSettings& settings);
