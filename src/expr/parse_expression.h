// ParseExpression: one line of user text to an expression tree, or to an error message with a
// 0-based caret position. Operators, implied multiplication and list commas follow fixed levels.
#pragma once

#include <string>

#include "expr_settings.h"
#include "expression.h"

// True for a text ParseExpression treats as blank: empty or only spaces.
bool IsBlankText(const std::string& text);

// On success the new tree (owned by the caller), ErrorText empty and ErrorPos -1. On failure
// nullptr with the message and position. A blank text returns nullptr and leaves both untouched.
ExprPtr ParseExpression(const std::string& text, const ExprSettings& settings, bool allowX,
                        bool allowT, std::string& errorText, int& errorPos);
