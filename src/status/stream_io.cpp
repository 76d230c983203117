// Bounds-checked little-endian reads, writes and the stream string.
#include "stream_io.h"

#include <algorithm>

#include "code_page.h"
#include "real10.h"
#include "status_errors.h"

// Moves the basic values of status files between memory and bytes. All reads go through Take,
// which throws before moving the cursor when too few bytes remain; comparing n with what remains
// also avoids an overflowing sum. Text takes two steps on the way out: EncodeStreamText converts
// and checks it with a message for the user, then WriteStreamString stores the bytes. Reading
// reverses this through ReadStreamString and ReadStreamText.
const uint8_t* TByteReader::Take(size_t n) {
    if (n > Remaining()) throw EStatusFileDamaged();
    const uint8_t* p = data_ + pos_;
    pos_ += n;
    return p;
}

uint8_t TByteReader::ReadByte() {
    return *Take(1);
}

uint16_t TByteReader::ReadWord() {
    const uint8_t* p = Take(2);
    // Low byte first: 0x34, 0x12 gives 0x1234.
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t TByteReader::ReadLong() {
    const uint8_t* p = Take(4);
    // Widening before the shift matters for the top byte, which as an int would be shifted into
    // the sign bit.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

Real TByteReader::ReadReal() {
    return DecodeReal10(Take(10));
}

void TByteWriter::WriteWord(uint16_t value) {
    WriteByte(static_cast<uint8_t>(value & 0xFF));
    WriteByte(static_cast<uint8_t>(value >> 8));
}

void TByteWriter::WriteLong(uint32_t value) {
    for (int i = 0; i < 4; ++i) WriteByte(static_cast<uint8_t>(value >> (8 * i)));
}

void TByteWriter::WriteReal(Real value) {
    const TReal10Bytes b = EncodeReal10(value);
    WriteBytes(b.data(), b.size());
}

// Both bytes must already have been written: at() throws std::out_of_range for a position beyond
// the end rather than growing the buffer.
void TByteWriter::PatchWord(size_t position, uint16_t value) {
    bytes_.at(position) = static_cast<uint8_t>(value & 0xFF);
    bytes_.at(position + 1) = static_cast<uint8_t>(value >> 8);
}

std::vector<Real> ReadRealItems(TByteReader& in) {
    const uint16_t m = in.ReadWord();
    constexpr size_t kRealBytes = std::tuple_size_v<TReal10Bytes>;
    // The count comes from the file, so it is tested first: 65535 items with 20 bytes left throws
    // before a vector is made. Bytes after the items stay unread for the caller.
    if (size_t{m} * kRealBytes > in.Remaining()) throw EStatusFileDamaged();
    std::vector<Real> items(m);
    for (Real& x : items) x = in.ReadReal();
    return items;
}

std::string ReadStreamString(TByteReader& in) {
    // Lengths are tested here rather than left to Take, so that a cut string raises
    // EReadStringError and not EStatusFileDamaged.
    if (in.Remaining() < 2) throw EReadStringError();
    const uint16_t n = in.ReadWord();
    if (n > kMaxStreamStringLength || in.Remaining() < size_t{n} + 1) throw EReadStringError();
    // Takes the terminating zero too: length 2 uses 3 bytes here, 5 with the length word. An empty
    // string is just its zero byte.
    const uint8_t* p = in.Take(size_t{n} + 1);
    // A zero before the end is damage too: the writer never stores one inside a text.
    if (p[n] != 0 || std::find(p, p + n, uint8_t{0}) != p + n) throw EReadStringError();
    return std::string(reinterpret_cast<const char*>(p), n);
}

std::string ReadStreamText(TByteReader& in) {
    return CodePageToUtf8(ReadStreamString(in));
}

void WriteStreamString(TByteWriter& out, std::string_view bytes) {
    // Checked before anything is written, so a refused text leaves the output unchanged.
    if (bytes.size() > kMaxStreamStringLength || bytes.find('\0') != std::string_view::npos) {
        throw EStatusFileWriteError("A text that cannot be stored reached the status file writer");
    }
    out.WriteWord(static_cast<uint16_t>(bytes.size()));
    out.WriteBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    out.WriteByte(0);
}

namespace {

// A short quotation of a text for messages: the first 40 characters (whole UTF-8 sequences).
std::string Excerpt(std::string_view utf8) {
    size_t end = 0, chars = 0;
    while (end < utf8.size() && chars < 40) {
        // Steps over the lead byte, then over its continuation bytes (10xxxxxx), so the cut never
        // splits a character.
        ++end;
        while (end < utf8.size() && (static_cast<uint8_t>(utf8[end]) & 0xC0) == 0x80) ++end;
        ++chars;
    }
    std::string s(utf8.substr(0, end));
    if (end < utf8.size()) s += "...";
    return s;
}

}  // namespace

std::string EncodeStreamText(std::string_view utf8, const std::string& what) {
    if (utf8.find('\0') != std::string_view::npos) {
        throw EStatusFileWriteError("Cannot save the file: " + what +
                                    " contains a zero character.");
    }
    const auto bytes = Utf8ToCodePage(utf8);
    if (!bytes) {
        throw EStatusFileWriteError("Cannot save the file: " + what + " (\"" + Excerpt(utf8) +
                                    "\") contains characters that a status file cannot hold.");
    }
    // The limit applies to the converted bytes, not the UTF-8 ones: 200 letters é are 400 bytes in
    // UTF-8 but 200 in Windows-1252, and fit.
    if (bytes->size() > kMaxStreamStringLength) {
        throw EStatusFileWriteError("Cannot save the file: " + what + " (\"" + Excerpt(utf8) +
                                    "\") is longer than 255 characters.");
    }
    return *bytes;
}
