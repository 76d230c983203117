// The scanner reads one token at a time. Two rules shape it beyond the obvious: a name is
// resolved by the longest entry of the symbol table that begins it (so SINX is SIN X), and an
// operand that directly follows another is put back behind an implied multiplication.
#include "scanner.h"

#include <algorithm>
#include <cstdlib>
#include <stdlib.h>

#include "c_locale.h"
#include "codes.h"
#include "grammar.tab.h"
#include "nodes.h"
#include "symbol_table.h"

namespace {

constexpr size_t kMaxText = 255;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool EndsOperand(int token) {
    return token == NUM || token == NUMERIC_VAR || token == DATALIST || token == POSTFIX ||
           token == RPAREN || token == RBRACKET;
}

// BADEL counts as an operand, so an unreadable character straight after a number first yields an
// implied multiplication and is then read again as BADEL.
bool StartsOperand(int token) {
    return token == BADEL || token == NUM || token == NUMERIC_VAR || token == DATALIST ||
           token == FUNC || token == LPAREN;
}

}  // namespace

void TScanner::Reset(const std::string& text) {
    const size_t lf = text.find('\n');
    // Without a line feed, lf is npos, the largest size_t, and the minimum falls to the length or
    // the limit.
    text_ = text.substr(0, std::min({lf, text.size(), kMaxText}));
    pos_ = 0;
    // The end token does not end an operand, so a minus at the very start is read as a prefix.
    prev_ = YYEOF;
    parens_ = brackets_ = 0;
    afterLast_ = 0;
}

int TScanner::NextToken(TokenValue& value) {
    int32_t start = 0;
    value = TokenValue{};
    int token = ScanRaw(value, start);
    // For 2X the first call returns NUM. The second reads X, frees its node, moves pos_ back to
    // offset 1 and returns IMPMUL_OPERAND. That token does not end an operand, so the third call
    // reads X again and returns it.
    if (EndsOperand(prev_) && StartsOperand(token)) {
        // The grammar has not seen this node and the second reading creates another, so it must be
        // released here.
        delete value.node;  // read again after the multiplication
        value = TokenValue{};
        value.pos = start + 1;
        value.code = opTimes;
        pos_ = start;
        token = token == FUNC ? IMPMUL_FUNCTION : IMPMUL_OPERAND;
    } else if (token == LPAREN) {
        // Opening brackets are counted here and not in ScanRaw, because in 2(3) the bracket is
        // read twice and would count twice. Closing ones are not put back, so ScanRaw can count
        // them at once.
        ++parens_;
    } else if (token == LBRACKET) {
        ++brackets_;
    }
    afterLast_ = token == YYEOF ? static_cast<int32_t>(text_.size()) + 1 : pos_;
    prev_ = token;
    return token;
}

// One token without the implied-multiplication check; counts only closing brackets.
int TScanner::ScanRaw(TokenValue& value, int32_t& start) {
    for (;;) {
        while (At(pos_) == ' ') ++pos_;
        start = pos_;
        value.pos = start + 1;
        if (pos_ >= static_cast<int32_t>(text_.size())) return YYEOF;
        const char c = text_[static_cast<size_t>(pos_)];
        if (IsDigit(c) || c == '.') return ScanNumber(value, start);
        if (IsLetter(c)) return ScanName(value, start);
        ++pos_;
        switch (c) {
            case '+':
            case '-':
                // The previous token decides the meaning: in X-1 the minus follows an operand and
                // subtracts, in 2*-1 it follows an operator and becomes the function fnNegate.
                if (EndsOperand(prev_)) {
                    value.code = c == '+' ? opPlus : opMinus;
                    return ADDOP;
                }
                if (c == '-') {
                    value.code = fnNegate;
                    return FUNC;
                }
                continue;  // a prefix plus is dropped, the previous token stays
            case '*':
                value.code = opTimes;
                return MULOP;
            case '/':
                value.code = opDivide;
                return MULOP;
            case '^':
                value.code = opPower;
                return POWOP;
            case '=':
                value.code = opEqual;
                return RELOP;
            case '<':
                if (At(pos_) == '=') {
                    ++pos_;
                    value.code = opLessEqual;
                    return RELOP;
                }
                if (At(pos_) == '>') {
                    ++pos_;
                    value.code = opNotEqual;
                    return RELOP;
                }
                value.code = opLess;
                return RELOP;
            case '>':
                if (At(pos_) == '=') {
                    ++pos_;
                    value.code = opGreaterEqual;
                    return RELOP;
                }
                value.code = opGreater;
                return RELOP;
            case '!':
                value.code = fnFactorial;
                return POSTFIX;
            case ',':
                return COMMA;
            case '(':
                return LPAREN;
            case ')':
                // A closing bracket with no open partner gets a token of its own, which lets the
                // grammar tell it from a matched one; the count never drops below 0.
                if (parens_ == 0) return BADRPAREN;
                --parens_;
                return RPAREN;
            case '[':
                return LBRACKET;
            case ']':
                if (brackets_ == 0) return BADRBRACKET;
                --brackets_;
                return RBRACKET;
            default:
                return BADEL;
        }
    }
}

int TScanner::ScanNumber(TokenValue& value, int32_t start) {
    bool digits = false;
    while (IsDigit(At(pos_))) {
        ++pos_;
        digits = true;
    }
    if (At(pos_) == '.') {
        ++pos_;
        while (IsDigit(At(pos_))) {
            ++pos_;
            digits = true;
        }
    }
    // An exponent marker belongs to the number only when digits follow it (2E is 2 times e).
    if (At(pos_) == 'E' || At(pos_) == 'e') {
        int32_t p = pos_ + 1;
        // The look-ahead uses p and moves pos_ only once a digit is found. 1E+5 is read whole,
        // while in 2E+X the sign has no digit after it, so pos_ stays on the E, which is then
        // scanned as a name.
        if (At(p) == '+' || At(p) == '-') ++p;
        if (IsDigit(At(p))) {
            while (IsDigit(At(p))) ++p;
            pos_ = p;
        }
    }
    Real number = 0;  // a lone point, even with an exponent, reads as 0
    if (digits) {
        const std::string text =
            text_.substr(static_cast<size_t>(start), static_cast<size_t>(pos_ - start));
        // The locale is passed explicitly, so the decimal point does not depend on the one set for
        // the process.
        number = strtold_l(text.c_str(), nullptr, CLocale());
        CheckFinite(number);  // too large for Real: an overflow fault
    }
    value.node = new TNumber(start + 1, number);
    return NUM;
}

int TScanner::ScanName(TokenValue& value, int32_t start) {
    int32_t end = pos_;
    while (IsLetter(At(end)) || IsDigit(At(end))) ++end;
    const std::string_view name(text_.data() + start, static_cast<size_t>(end - start));
    const TSymbolEntry* entry = LongestPrefixEntry(name);
    if (!entry) {
        // No entry begins this name, so the whole run of letters and digits is skipped, which puts
        // the end of the last token behind it.
        pos_ = end;
        return BADEL;
    }
    pos_ = start + static_cast<int32_t>(entry->Name.size());  // the rest is scanned again
    const int32_t position = start + 1;
    switch (entry->Kind) {
        case SymbolKind::Function:
            value.code = entry->Code;
            return FUNC;
        case SymbolKind::ListFunction:
            value.code = entry->Code;
            return LISTFUNC;
        case SymbolKind::RootKeyword:
            value.code = entry->Code;
            return RTOP;
        case SymbolKind::LogicalKeyword:
            value.code = entry->Code;
            return LOGICOP;
        case SymbolKind::Constant:
            value.node = new TNumber(position, entry->Value);
            return NUM;
        case SymbolKind::Variable:
            // A later use overwrites an earlier one. For X alone at offset 0, end is 1 and 1 - 1 +
            // 1 = 1 is stored; the result cannot be -1, which ParseExpression takes to mean
            // unused. Reading the same operand again after an implied multiplication stores the
            // same value.
            entry->Variable->LastUse = end - static_cast<int32_t>(entry->Name.size()) + 1;
            value.node = new TVariableExpression(entry->Variable, position);
            return NUMERIC_VAR;
        case SymbolKind::DataList:
            // The node shares ownership of the list, so a tree can go on using it after the list's
            // name has left the symbol table.
            value.node = new TDataListExpression(ShareDataList(entry->List), position);
            return DATALIST;
        // RANDOM goes out as NUMERIC_VAR and so follows the same rules for implied multiplication
        // as X and T.
        case SymbolKind::Random:
            value.node = new TRandomExpression(position);
            return NUMERIC_VAR;
    }
    return BADEL;
}
