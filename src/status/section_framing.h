// The frame of a status file: header, version and reserved word, then sections of three
// shapes (block, data-list records, length-prefixed records) that any reader can skip.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "stream_io.h"

struct TSectionHeader {
    uint8_t Kind = 0;
    uint16_t Value = 0;
};

// Header string, version and reserved word.
void WriteStatusHeader(TByteWriter& out, uint16_t version);
// Returns the version. Throws ENotStatusFile (also when the header string cannot be read),
// ELaterVersion for a version above the newest known one, EStatusFileDamaged when the file
// ends inside the version or the reserved word. fileName only goes into the messages.
uint16_t ReadStatusHeader(TByteReader& in, const std::string& fileName);

// False at the end of the file, where a section would start.
bool ReadSectionHeader(TByteReader& in, TSectionHeader& header);
// Skips the payload of a section whose header was just read, by its shape alone.
void SkipSection(TByteReader& in, const TSectionHeader& header);
// From just after the header, skips sections until the first data-list section (kind 2) and
// leaves the reader at its first record with header.Value records to come; false when the file
// ends first. This is all the data-list importer needs of the frame.
bool SeekDataListSection(TByteReader& in, TSectionHeader& header);
// Reads a record's length word and returns a reader over exactly its bytes, which the outer
// reader has passed.
TByteReader ReadRecord(TByteReader& in);

void WriteBlockSection(TByteWriter& out, uint8_t kind, const TByteWriter& block);

// Writes a section of records, starting a further section of the same kind whenever one has
// received the 65535 records its count word can hold. Writes nothing when no record is begun.
class TRecordSectionWriter {
  public:
    TRecordSectionWriter(TByteWriter& out, uint8_t kind) : out_(out), kind_(kind) {}
    ~TRecordSectionWriter() = default;
    TRecordSectionWriter(const TRecordSectionWriter&) = delete;
    TRecordSectionWriter& operator=(const TRecordSectionWriter&) = delete;

    // The caller writes the record's fields into Out() between BeginRecord and EndRecord.
    void BeginRecord();
    void EndRecord();  // throws EStatusFileWriteError when the record exceeds 65535 bytes
    // Fills in the count of the last section; call once after the last record.
    void Finish();
    TByteWriter& Out() { return out_; }

  private:
    TByteWriter& out_;
    uint8_t kind_;
    size_t countPos_ = 0;
    size_t recordStart_ = 0;
    uint32_t count_ = 0;
    bool open_ = false;
};
