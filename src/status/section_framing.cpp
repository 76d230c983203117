// Header and section framing of status files.
#include "section_framing.h"

#include "status_errors.h"
#include "status_format.h"

using namespace status_format;

// Writes and reads the frame around a status file's contents: the header string and two words,
// then sections that each open with a kind byte and a 16-bit value. For an odd kind the value is a
// byte count, for an even kind a record count, and each record carries its own length word, which
// is how unknown kinds can be passed over. TRecordSectionWriter writes zero words for count and
// length and patches them once the numbers are known.
void WriteStatusHeader(TByteWriter& out, uint16_t version) {
    WriteStreamString(out, kHeader);
    out.WriteWord(version);
    out.WriteWord(0);
}

uint16_t ReadStatusHeader(TByteReader& in, const std::string& fileName) {
    std::string header;
    try {
        header = ReadStreamString(in);
    } catch (const EKxFileReadError&) {
        // A file of another type may already fail inside the string read, so a read error here
        // means the wrong file type. The two words below are read outside the try and keep their
        // own error.
        throw ENotStatusFile(fileName);
    }
    if (header != kHeader) throw ENotStatusFile(fileName);
    const uint16_t version = in.ReadWord();
    if (version > kNewestVersionRead) throw ELaterVersion(fileName);
    in.ReadWord();  // reserved
    return version;
}

bool ReadSectionHeader(TByteReader& in, TSectionHeader& header) {
    if (in.AtEnd()) return false;
    header.Kind = in.ReadByte();
    header.Value = in.ReadWord();
    return true;
}

TByteReader ReadRecord(TByteReader& in) {
    const uint16_t length = in.ReadWord();
    const uint8_t* p = in.Take(length);
    return TByteReader(p, length);
}

void SkipSection(TByteReader& in, const TSectionHeader& header) {
    if (header.Kind & 1) {
        in.Skip(header.Value);
        return;
    }
    // Data-list records start with their length too, so kind 2 skips like every even kind.
    for (uint32_t i = 0; i < header.Value; ++i) ReadRecord(in);
}

bool SeekDataListSection(TByteReader& in, TSectionHeader& header) {
    while (ReadSectionHeader(in, header)) {
        if (header.Kind == kDataLists) return true;
        SkipSection(in, header);
    }
    return false;
}

void WriteBlockSection(TByteWriter& out, uint8_t kind, const TByteWriter& block) {
    out.WriteByte(kind);
    out.WriteWord(static_cast<uint16_t>(block.Size()));
    out.WriteBytes(block.Bytes().data(), block.Size());
}

void TRecordSectionWriter::BeginRecord() {
    // Finish must patch the full section's count before countPos_ moves to the new one. Record
    // 65536 thus opens a second section, and the counts end as 65535 and 1.
    if (!open_ || count_ == kMaxRecordsPerSection) {
        Finish();
        out_.WriteByte(kind_);
        countPos_ = out_.Size();
        out_.WriteWord(0);
        count_ = 0;
        open_ = true;
    }
    recordStart_ = out_.Size();
    out_.WriteWord(0);
}

void TRecordSectionWriter::EndRecord() {
    // recordStart_ is the position of the length word, which does not count its own 2 bytes.
    const size_t length = out_.Size() - recordStart_ - 2;
    if (length > kMaxRecordLength) {
        throw EStatusFileWriteError("Cannot save the file: a record is too long for the format.");
    }
    out_.PatchWord(recordStart_, static_cast<uint16_t>(length));
    ++count_;
}

void TRecordSectionWriter::Finish() {
    if (open_) out_.PatchWord(countPos_, static_cast<uint16_t>(count_));
}
