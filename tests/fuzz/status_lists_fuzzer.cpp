// Fuzzes the import of data lists from a status file, as the Import dialog and
// `quorvane-cli import` run it. The input follows a valid header, so that every execution
// reaches the sections. A file the full decoder accepts must import completely and give its
// lists item for item, bit for bit; a failed import must leave every target empty again.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "data_list.h"
#include "data_list_import.h"
#include "fuzz_check.h"
#include "section_framing.h"
#include "status_codec.h"
#include "status_errors.h"
#include "status_format.h"
#include "status_list_source.h"

namespace {

// The file the importer reads: one memory file, rewritten for every input.
const std::string& FilePath(const std::vector<uint8_t>& bytes) {
    static const int fd = memfd_create("fuzz.qvs", 0);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    QV_FUZZ_CHECK(fd >= 0);
    QV_FUZZ_CHECK(ftruncate(fd, 0) == 0);
    QV_FUZZ_CHECK(pwrite(fd, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size()));
    return path;
}

bool SameBits(Real a, Real b) {
    return std::memcmp(&a, &b, 10) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TByteWriter out;
    WriteStatusHeader(out, status_format::kVersionWritten);
    out.WriteBytes(data, size);
    const std::vector<uint8_t> file = out.Release();
    const std::string& path = FilePath(file);

    TStatus decoded;
    bool accepted = true;
    try {
        decoded = DecodeStatus(file, "fuzz.qvs");
    } catch (const EKxFileReadError&) {
        accepted = false;
    }

    std::vector<std::string> names;
    std::string message;
    const bool listed = ReadStatusListNames(path, "fuzz.qvs", names, message);
    QV_FUZZ_CHECK(listed || !message.empty());
    if (accepted) QV_FUZZ_CHECK(listed == !decoded.Lists.empty());
    if (!listed) return 0;

    TImportRequest request;
    request.From = TImportRequest::Source::StatusFile;
    request.Path = path;
    request.FileName = "fuzz.qvs";
    for (const std::string& name : names) {
        const TImportTarget target = ResolveImportTarget(name);
        request.Targets.push_back(target.List);
        request.StatusNames.push_back(name);
    }
    const TImportResult result = RunImport(request);
    if (!result.Ok) {
        QV_FUZZ_CHECK(!accepted);
        QV_FUZZ_CHECK(!result.Message.empty());
        for (const TDataList* list : request.Targets)
            if (list != nullptr) QV_FUZZ_CHECK(list->Items().empty());
    }
    if (accepted) {
        QV_FUZZ_CHECK(names.size() == decoded.Lists.size());
        for (size_t i = 0; i < names.size(); ++i) {
            const TDataList* list = request.Targets[i];
            QV_FUZZ_CHECK(list != nullptr && names[i] == decoded.Lists[i].Name);
            const std::vector<Real>& want = decoded.Lists[i].Items;
            QV_FUZZ_CHECK(list->Items().size() == want.size());
            for (size_t k = 0; k < want.size(); ++k)
                QV_FUZZ_CHECK(SameBits(list->Items()[k], want[k]));
        }
    }
    DeleteAllDataLists();
    return 0;
}
