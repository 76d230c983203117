// The expression scanner: text to tokens, resolving names by longest prefix, telling a prefix
// minus from subtraction, inserting implied multiplications and counting open brackets.
#pragma once

#include <cstdint>
#include <string>

class TExpression;

// The value every token and grammar symbol carries: a node, or a position and a code.
struct TokenValue {
    TExpression* node = nullptr;
    int32_t pos = 0;   // 1-based offset of the first character
    uint8_t code = 0;  // an OperatorCode or a FunctionCode (codes.h)
};

class TScanner {
  public:
    // Only the first 255 characters are read; a line feed ends the input too.
    void Reset(const std::string& text);
    // Returns the grammar's token number (0 at the end) and fills value.
    int NextToken(TokenValue& value);
    // 0-based offset just past the last token read; past the end, the length plus 1.
    int32_t OffsetAfterLastToken() const { return afterLast_; }

  private:
    int ScanRaw(TokenValue& value, int32_t& start);
    int ScanNumber(TokenValue& value, int32_t start);
    int ScanName(TokenValue& value, int32_t start);
    char At(int32_t i) const { return i < static_cast<int32_t>(text_.size()) ? text_[i] : '\0'; }

    std::string text_;
    int32_t pos_ = 0;  // 0-based offset of the next character
    int prev_ = 0;     // previous token returned
    int32_t parens_ = 0, brackets_ = 0;
    int32_t afterLast_ = 0;
};
