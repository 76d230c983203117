// A number field read in pieces has exactly the value ParseNumberText gives for the whole text,
// fails at the first byte that can begin no number, and keeps only a bounded text.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "number_field.h"
#include "number_text.h"

namespace {

// Pieces joined by appending (GCC 12 warns falsely about chained string additions).
std::string Cat(std::initializer_list<std::string> pieces) {
    std::string s;
    for (const std::string& p : pieces) s += p;
    return s;
}

std::string Repeat(char c, size_t n) {
    return std::string(n, c);
}

// Feeds text in pieces of `piece` bytes; false when a piece or the value is refused.
bool FieldValue(const std::string& text, size_t piece, Real& value) {
    TNumberField field;
    for (size_t at = 0; at < text.size(); at += piece)
        if (!field.Append(text.data() + at, std::min(piece, text.size() - at))) return false;
    return field.Value(value);
}

TEST(NumberField, SameValueAsTheWholeText) {
    const std::vector<std::string> texts = {
        "0",
        "-0",
        "-",
        "+",
        ".",
        "-.",
        "E5",
        "-0.000e7",
        "12.5",
        "-1.5e1",
        "+.5",
        "1e",
        "1e+",
        "1e-",
        "007",
        "1.2.3",
        "1e5e",
        "--1",
        "1-",
        "1E4933",
        "1E-4951",
        "1E-5000",
        "0.1",
        "123456789012345678901234567890",
        "1e99999999999999999999",
        "1e-99999999999",
        // 2^64 + 1 lies halfway between two Reals: a nonzero digit far behind decides the rounding.
        Cat({"18446744073709551617.", Repeat('0', 20000), "1"}),
        Cat({"18446744073709551617", Repeat('0', 20000), "e-20000"}),
        Cat({"0.", Repeat('0', 30000), "123e30001"}),
        Cat({Repeat('9', 20000), "e-19990"}),
        Repeat('1', 5000),
        Cat({"-", Repeat('3', 17000), ".", Repeat('3', 17000), "e-16999"}),
        Cat({"1", Repeat('0', 16383), "5", Repeat('0', 40), "e-16384"}),
    };
    for (const std::string& text : texts) {
        Real whole = 0;
        const bool wholeOk = ParseNumberText(text, whole);
        for (size_t piece : {size_t{1}, size_t{7}, text.size()}) {
            Real pieces = 0;
            const bool ok = FieldValue(text, piece, pieces);
            EXPECT_EQ(ok, wholeOk) << text.substr(0, 60) << " in pieces of " << piece;
            if (ok && wholeOk) {
                EXPECT_EQ(pieces, whole) << text.substr(0, 60);
                EXPECT_EQ(std::signbit(pieces), std::signbit(whole)) << text.substr(0, 60);
            }
        }
    }
}

TEST(NumberField, FailsAtTheFirstByteThatBeginsNoNumber) {
    using namespace std::string_literals;
    const struct {
        std::string text;
        size_t refusedAt;
    } cases[] = {
        {"12a", 2}, {"1.5.", 3}, {"-+", 1}, {"1e5.", 3}, {"1e+-", 3}, {"\0"s, 0}, {"E5E", 2},
    };
    for (const auto& c : cases) {
        TNumberField field;
        for (size_t i = 0; i < c.refusedAt; ++i)
            EXPECT_TRUE(field.Append(&c.text[i], 1)) << c.text << " at " << i;
        EXPECT_FALSE(field.Append(&c.text[c.refusedAt], 1)) << c.text;
    }
}

}  // namespace
