// Stream strings, their checks, and the code page of status-file texts.
#include <gtest/gtest.h>

#include "code_page.h"
#include "status_errors.h"
#include "stream_io.h"

namespace {

// Exercises the string format from both sides: a 16-bit length, one byte for each character, then
// a zero byte. StringBytes lays this out by hand and takes the length apart from the text, so that
// the two can disagree in damaged input. The encoding tests then cover the step from UTF-8 to the
// one-byte code page, and the last test covers the byte order and end check of the reader
// underneath.
std::vector<uint8_t> StringBytes(uint16_t n, const std::string& chars, bool zero) {
    std::vector<uint8_t> b;
    b.reserve(chars.size() + 3);
    // The low byte goes first, so a length of 256 is stored as 0 then 1.
    b.push_back(static_cast<uint8_t>(n & 0xFF));
    b.push_back(static_cast<uint8_t>(n >> 8));
    for (char c : chars) b.push_back(static_cast<uint8_t>(c));
    if (zero) b.push_back(0);
    return b;
}

TEST(StreamString, WritesLengthCharactersAndZero) {
    TByteWriter out;
    WriteStreamString(out, "L1");
    EXPECT_EQ(out.Bytes(), (std::vector<uint8_t>{2, 0, 'L', '1', 0}));
    TByteReader in(out.Bytes());
    EXPECT_EQ(ReadStreamString(in), "L1");
    // Being at the end shows that the closing zero was consumed too; a zero left behind would
    // shift whatever is read next.
    EXPECT_TRUE(in.AtEnd());
}

TEST(StreamString, AcceptsEmptyAnd255Characters) {
    for (size_t n : {size_t{0}, size_t{255}}) {
        const std::string text(n, 'a');
        auto bytes = StringBytes(static_cast<uint16_t>(n), text, true);
        TByteReader in(bytes);
        EXPECT_EQ(ReadStreamString(in), text);
    }
}

TEST(StreamString, RefusesBadStringsWithTheReadMessage) {
    // In the last entry the length and the closing zero are both right, so only a look at the
    // characters themselves can refuse it.
    const std::vector<std::vector<uint8_t>> bad = {
        StringBytes(256, std::string(256, 'a'), true),  // too long
        StringBytes(2, "ab", false),                    // no zero byte, file ends
        {2, 0, 'a', 'b', 'c'},                          // last byte not zero
        StringBytes(5, "ab", false),                    // file ends inside
        {7},                                            // file ends inside the length
        {3, 0, 'a', 0, 'b', 0},                         // a zero inside the text
    };
    for (const auto& bytes : bad) {
        TByteReader in(bytes);
        try {
            // Reaching the next line means nothing was thrown; an exception of another type passes
            // the catch and fails the test as well.
            ReadStreamString(in);
            ADD_FAILURE() << "accepted";
        } catch (const EReadStringError& e) {
            EXPECT_STREQ(e.what(), "Error reading file");
        }
    }
}

TEST(StreamString, EncodeRefusesWhatCannotBeStoredWithAClearMessage) {
    EXPECT_EQ(EncodeStreamText(std::string(255, 'x'), "a name"), std::string(255, 'x'));
    // 255 characters of Latin-1 take 510 bytes in UTF-8 but fit: the limit is on characters.
    std::string accents;
    for (int i = 0; i < 255; ++i) accents += "\xC3\xA9";
    EXPECT_EQ(EncodeStreamText(accents, "a name"), std::string(255, '\xE9'));

    // The text with a zero is given its length of 3, because a plain literal would end at "a". The
    // root sign and "2" are separate literals, since \x9A2 would be read as one escape.
    const struct {
        std::string text;
        const char* expected;
    } cases[] = {
        {std::string(256, 'x'), "is longer than 255 characters"},
        {std::string("a\0b", 3), "contains a zero character"},
        {"\xE2\x88\x9A"
         "2",
         "contains characters that a status file cannot hold"},          // U+221A
        {"\xFF", "contains characters that a status file cannot hold"},  // not UTF-8
    };
    for (const auto& c : cases) {
        try {
            EncodeStreamText(c.text, "the text of Cartesian graph 1");
            ADD_FAILURE() << "accepted";
        } catch (const EStatusFileWriteError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
            // The description passed in must come back in the message, so that the user can tell
            // which text was refused.
            EXPECT_NE(std::string(e.what()).find("Cartesian graph 1"), std::string::npos);
        }
    }
}

TEST(CodePage, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    // Zero is left out because a stream string may not contain it. The other 255 bytes need
    // distinct characters, or two of them could not both come back.
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    const std::string utf8 = CodePageToUtf8(all);
    EXPECT_EQ(Utf8ToCodePage(utf8), all);
    EXPECT_EQ(CodePageToUtf8("\x80\xE9"), "\xE2\x82\xAC\xC3\xA9");  // euro sign, e acute
}

TEST(CodePage, RefusesMalformedUtf8) {
    // In order: a lead byte with nothing after it, an overlong slash, the surrogate U+D800, a
    // five-byte form, and a continuation byte without a lead.
    for (const char* s : {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF8\x88\x80\x80\x80", "a\x80"}) {
        EXPECT_FALSE(Utf8ToCodePage(s).has_value()) << s;
    }
}

TEST(ByteReader, ReadsLittleEndianAndStopsAtTheEnd) {
    const std::vector<uint8_t> bytes = {0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 0xAA};
    TByteReader in(bytes);
    EXPECT_EQ(in.ReadWord(), 0x1234);
    EXPECT_EQ(in.ReadLong(), 0x12345678u);
    // Six of the seven bytes are used by now, so a word does not fit. The failed read must leave
    // the position alone, as the next line still gets the last byte.
    EXPECT_THROW(in.ReadWord(), EStatusFileDamaged);
    EXPECT_EQ(in.ReadByte(), 0xAA);
    EXPECT_TRUE(in.AtEnd());
}

}  // namespace
