// Fuzzes the status-file decoder. A file it accepts must be one the writer can save (what the
// writer refuses, the reader refuses), and saving it again must give the same bytes the first
// re-encoding gave. Its summaries must print.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_check.h"
#include "status_codec.h"
#include "status_errors.h"
#include "status_summary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TStatus status;
    try {
        status = DecodeStatus(data, size, "fuzz.qvs");
    } catch (const EKxFileReadError&) {
        return 0;
    }
    std::vector<uint8_t> once;
    try {
        once = EncodeStatus(status);
    } catch (const EStatusFileWriteError& e) {
        std::fprintf(stderr, "accepted but cannot be saved: %s\n", e.what());
        std::abort();
    }
    const TStatus back = DecodeStatus(once, "fuzz.qvs");
    QV_FUZZ_CHECK(EncodeStatus(back) == once);
    QV_FUZZ_CHECK(back.Graphs == status.Graphs);
    QV_FUZZ_CHECK(back.Lists.size() == status.Lists.size());
    QV_FUZZ_CHECK(!FormatStatusSummary(status).empty());
    QV_FUZZ_CHECK(!FormatStatusJson(status).empty());
    return 0;
}
