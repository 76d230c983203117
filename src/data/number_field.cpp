// The number grammar checked byte by byte; digits beyond what rounding can need fold into one
// sticky digit, so that a field of any length keeps a short text of the same value.
#include "number_field.h"

#include "number_text.h"

namespace {

// |scale + exponent| beyond this leaves no doubt about overflow or underflow, whatever
// kMaxDigits digits precede it.
constexpr int64_t kExponentLimit = 1000000000;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

void TNumberField::Digit(char c) {
    anyDigit_ = true;
    const bool fraction = part_ == Part::Fraction;
    if (digits_.empty() && c == '0') {
        if (fraction) --scale_;  // a leading zero after the point moves the digits down
        return;
    }
    if (digits_.size() < kMaxDigits) {
        digits_ += c;
        if (fraction) --scale_;
    } else {
        if (c != '0') sticky_ = true;
        if (!fraction) ++scale_;
    }
}

bool TNumberField::Append(const char* data, size_t size) {
    for (size_t i = 0; i < size; ++i) {
        const char c = data[i];
        empty_ = false;
        const bool digit = IsDigit(c);
        const bool sign = c == '+' || c == '-';
        const bool e = c == 'E' || c == 'e';
        switch (part_) {
            case Part::Start:
                if (sign) {
                    negative_ = c == '-';
                    part_ = Part::Integer;
                    continue;
                }
                part_ = Part::Integer;
                [[fallthrough]];
            case Part::Integer:
            case Part::Fraction:
                if (digit) {
                    Digit(c);
                } else if (c == '.' && part_ == Part::Integer) {
                    part_ = Part::Fraction;
                } else if (e) {
                    part_ = Part::ExponentStart;
                } else {
                    return false;
                }
                continue;
            case Part::ExponentStart:
                if (sign) {
                    exponentNegative_ = c == '-';
                    part_ = Part::ExponentSign;
                    continue;
                }
                [[fallthrough]];
            case Part::ExponentSign:
            case Part::Exponent:
                if (!digit) return false;
                part_ = Part::Exponent;
                if (exponent_ < kExponentLimit) exponent_ = exponent_ * 10 + (c - '0');
                continue;
        }
    }
    return true;
}

bool TNumberField::Value(Real& value) const {
    if (empty_ || part_ == Part::ExponentStart || part_ == Part::ExponentSign) return false;
    // The same value in a short text, so that ParseNumberText stays the one conversion.
    // A mantissa without digits reads as +0 whatever its sign; zero digits keep the sign.
    if (digits_.empty()) return ParseNumberText(anyDigit_ && negative_ ? "-0" : "0", value);
    std::string text = negative_ ? "-" : "";
    text += digits_;
    int64_t e10 = scale_ + (exponentNegative_ ? -exponent_ : exponent_);
    if (sticky_) {
        text += '1';
        --e10;
    }
    if (e10 > kExponentLimit) e10 = kExponentLimit;
    if (e10 < -kExponentLimit) e10 = -kExponentLimit;
    text += 'E';
    text += std::to_string(e10);
    return ParseNumberText(text, value);
}
