// A number field that arrives in pieces: each byte is checked as it comes, so that a field fails
// as soon as it can no longer be a number, and only a bounded text of the same value is kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "real.h"

class TNumberField {
  public:
    // False as soon as the bytes so far begin no number of ParseNumberText's form; nothing more
    // may be appended then.
    bool Append(const char* data, size_t size);
    bool Empty() const { return empty_; }
    // The field's value, exactly as ParseNumberText gives it for the whole text; false when the
    // text is not a number (an exponent without digits, beyond the range of Real).
    bool Value(Real& value) const;
    void Clear() { *this = TNumberField(); }

  private:
    enum class Part : uint8_t { Start, Integer, Fraction, ExponentStart, ExponentSign, Exponent };
    void Digit(char c);

    // Correct rounding of a Real never depends on more significant digits than this (halfway
    // points of the smallest subnormals have fewer than 12,000); later ones only count as
    // "something nonzero follows".
    static constexpr size_t kMaxDigits = 16384;

    Part part_ = Part::Start;
    bool empty_ = true;
    bool negative_ = false;
    bool anyDigit_ = false;
    bool sticky_ = false;  // a nonzero digit beyond kMaxDigits
    std::string digits_;   // significant digits, the first nonzero
    int64_t scale_ = 0;    // value = digits_ * 10^(scale_ + exponent)
    bool exponentNegative_ = false;
    int64_t exponent_ = 0;  // saturates: far beyond any representable value
};
