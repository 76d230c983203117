// Fuzzes the reading of data lists from a status file, the part a data-list import takes from
// it. The input follows a valid header, so that every execution reaches the sections. Accepted
// lists must survive saving and reading again, item for item and bit for bit.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz_check.h"
#include "section_framing.h"
#include "status_codec.h"
#include "status_errors.h"
#include "status_format.h"

namespace {

std::vector<uint8_t> WithHeader(const uint8_t* data, size_t size) {
    TByteWriter out;
    WriteStatusHeader(out, status_format::kVersionWritten);
    out.WriteBytes(data, size);
    return out.Release();
}

bool SameBits(Real a, Real b) {
    return std::memcmp(&a, &b, 10) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> file = WithHeader(data, size);

    // The frame alone, as an importer walks it to the first data-list section.
    try {
        TByteReader in(file);
        ReadStatusHeader(in, "fuzz.qvs");
        TSectionHeader h;
        if (SeekDataListSection(in, h)) {
            for (uint32_t i = 0; i < h.Value; ++i) {
                TByteReader record = ReadRecord(in);
                ReadStreamText(record);
            }
        }
    } catch (const EKxFileReadError&) {
    }

    TStatus status;
    try {
        status = DecodeStatus(file, "fuzz.qvs");
    } catch (const EKxFileReadError&) {
        return 0;
    }
    const TStatus back = DecodeStatus(EncodeStatus(status), "fuzz.qvs");
    QV_FUZZ_CHECK(back.Lists.size() == status.Lists.size());
    for (size_t i = 0; i < status.Lists.size(); ++i) {
        const auto& a = status.Lists[i];
        const auto& b = back.Lists[i];
        QV_FUZZ_CHECK(a.Name == b.Name);
        QV_FUZZ_CHECK(a.Items.size() == b.Items.size());
        for (size_t k = 0; k < a.Items.size(); ++k) QV_FUZZ_CHECK(SameBits(a.Items[k], b.Items[k]));
    }
    return 0;
}
