// Byte-level reading and writing of status files: little-endian integers, 10-byte reals,
// booleans and the stream string (16-bit length, at most 255 bytes, then a zero byte).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "real.h"

inline constexpr size_t kMaxStreamStringLength = 255;

// A cursor over bytes already in memory. Every read checks the remaining length first, so a
// damaged file can neither read past its end nor make the reader allocate more than it holds.
class TByteReader {
  public:
    TByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    explicit TByteReader(const std::vector<uint8_t>& bytes)
        : TByteReader(bytes.data(), bytes.size()) {}

    size_t Position() const { return pos_; }
    size_t Remaining() const { return size_ - pos_; }
    bool AtEnd() const { return pos_ == size_; }

    uint8_t ReadByte();
    uint16_t ReadWord();
    uint32_t ReadLong();
    bool ReadBool() { return ReadByte() != 0; }
    Real ReadReal();
    // The next n bytes (valid while the buffer lives); throws when fewer remain.
    const uint8_t* Take(size_t n);
    void Skip(size_t n) { Take(n); }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

class TByteWriter {
  public:
    void WriteByte(uint8_t value) { bytes_.push_back(value); }
    void WriteWord(uint16_t value);
    void WriteLong(uint32_t value);
    void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
    void WriteReal(Real value);
    void WriteBytes(const uint8_t* data, size_t n) { bytes_.insert(bytes_.end(), data, data + n); }
    // Overwrites a word written earlier, for length fields known only afterwards.
    void PatchWord(size_t position, uint16_t value);

    size_t Size() const { return bytes_.size(); }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::vector<uint8_t> Release() { return std::move(bytes_); }

  private:
    std::vector<uint8_t> bytes_;
};

// A word m, then m reals: the items of data-list records. Checks that they are all there before
// allocating; throws EStatusFileDamaged otherwise.
std::vector<Real> ReadRealItems(TByteReader& in);

// The raw code-page bytes of a string; throws EReadStringError ("Error reading file") when the
// length is above 255, the terminating zero is missing, a zero byte comes before it (which
// no text the writer accepts holds) or the file ends inside the string.
std::string ReadStreamString(TByteReader& in);
// The same, converted to UTF-8.
std::string ReadStreamText(TByteReader& in);

// Writes code-page bytes; the caller has checked them with EncodeStreamText.
void WriteStreamString(TByteWriter& out, std::string_view bytes);
// UTF-8 text to code-page bytes that fit a stream string. Throws EStatusFileWriteError naming
// `what` (for instance: the name of data list "L1") when the text is longer than 255
// characters, contains a zero character or a character the code page cannot hold.
std::string EncodeStreamText(std::string_view utf8, const std::string& what);
// Bytes a stream string of this many characters takes: n + 3.
constexpr size_t StreamStringSize(size_t n) {
    return n + 3;
}
