/*
 * Gets data lists out of a status file in three steps of growing depth: a test of the file's first
 * bytes, a listing of the list names, and an import of chosen lists into targets. The last two
 * load the whole file, check its header and share one section walker, each with its own callbacks.
 * Read errors thrown on the way end as false and a message. The import appends to its targets
 * while it reads and on failure takes them back to their marks, which the caller must have set
 * beforehand.
 */
#include "status_list_source.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <new>
#include <utility>
#include <system_error>

#include "data_list.h"
#include "section_framing.h"
#include "status_errors.h"
#include "status_file.h"
#include "status_format.h"
#include "stream_io.h"

namespace fs = std::filesystem;

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Walks every data-list record (index counts all of them in file order, as continuation
// records do) and every continuation record, skipping all other sections by their shape.
void WalkDataLists(TByteReader& in,
                   const std::function<void(uint32_t index, TByteReader& record)>& onList,
                   const std::function<void(uint32_t index, TByteReader& record)>& onMore) {
    // Not reset per section: after a section of 3 lists, the first list of the next data-list
    // section has index 3.
    uint32_t lists = 0;
    TSectionHeader h;
    while (ReadSectionHeader(in, h)) {
        if (h.Kind == status_format::kDataLists) {
            for (uint32_t i = 0; i < h.Value; ++i) {
                TByteReader r = ReadRecord(in);
                onList(lists++, r);
            }
        } else if (h.Kind == status_format::kDataListContinuation && onMore) {
            for (uint32_t i = 0; i < h.Value; ++i) {
                TByteReader r = ReadRecord(in);
                // The list index is taken off here, so onMore gets the record positioned at its
                // items.
                const uint32_t list = r.ReadLong();
                onMore(list, r);
            }
        } else {
            // Continuation sections come here too when onMore is empty.
            SkipSection(in, h);
        }
    }
}

std::string DamagedMessage(const std::string& fileName) {
    return ReadErrorMessage(fileName);
}

}  // namespace

bool StartsWithStatusHeader(const fs::path& path) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return false;
    uint8_t head[kMaxStreamStringLength + 3];
    const size_t got = std::fread(head, 1, sizeof head, file.get());
    // Only the bytes really read are handed over. In a file too short to hold the header string
    // the read throws, which counts as "not a status file".
    TByteReader in(head, got);
    try {
        return ReadStreamString(in) == status_format::kHeader;
    } catch (const EKxFileReadError&) {
        return false;
    }
}

bool ReadStatusListNames(const fs::path& path, const std::string& fileName,
                         std::vector<std::string>& names, std::string& message) {
    names.clear();
    std::error_code ec;
    // With ec, exists does not throw; a path that cannot be checked gives false and is reported as
    // missing.
    if (!fs::exists(path, ec)) {
        message = "File \"" + fileName + "\" does not exist";
        return false;
    }
    try {
        const std::vector<uint8_t> bytes = ReadStatusFileBytes(path);
        TByteReader in(bytes);
        ReadStatusHeader(in, fileName);
        WalkDataLists(
            in, [&](uint32_t, TByteReader& r) { names.push_back(ReadStreamText(r)); }, nullptr);
    } catch (const ENotStatusFile& e) {
        message = e.what();
        return false;
    } catch (const ELaterVersion& e) {
        message = e.what();
        return false;
    } catch (const EStatusFileOpenError& e) {
        message = e.what();
        return false;
    } catch (const EKxFileReadError&) {
        // Damage may show up after some names were read; the caller gets none of them.
        names.clear();
        message = DamagedMessage(fileName);
        return false;
    }
    if (names.empty()) {
        message = "The status file\" " + fileName + "\" has no data lists in it.";
        return false;
    }
    return true;
}

bool ImportStatusFileLists(const fs::path& path, const std::string& fileName,
                           const std::vector<TStatusImportRow>& rows, std::string& message) {
    // When several rows carry the same name, the first one with a target wins. Two lists of the
    // file with the same name both go to that target, one after the other.
    const auto targetFor = [&](const std::string& name) -> IDataList* {
        for (const TStatusImportRow& row : rows)
            if (row.Target != nullptr && row.StatusName == name) return row.Target;
        return nullptr;
    };
    try {
        const std::vector<uint8_t> bytes = ReadStatusFileBytes(path);
        TByteReader in(bytes);
        ReadStatusHeader(in, fileName);
        std::vector<IDataList*> targetOf;  // by data-list record of the file
        std::vector<std::pair<uint32_t, TByteReader>> more;
        WalkDataLists(
            in,
            [&](uint32_t, TByteReader& r) {
                IDataList* target = targetFor(ReadStreamText(r));
                // nullptr is stored too, which keeps positions equal to record indexes. With lists
                // A, B and C in the file and only C chosen, targetOf is {nullptr, nullptr, C's
                // target}, and a continuation for index 2 reaches C.
                targetOf.push_back(target);
                if (target != nullptr)
                    for (Real x : ReadRealItems(r)) target->Add(x);
            },
            [&](uint32_t index, TByteReader& r) { more.emplace_back(index, r); });
        // As in the full reader: continuations may refer to any list of the file, so they
        // follow every list's own record.
        for (auto& [index, r] : more) {
            // Checked before the lookup, and also for lists nobody chose: a continuation that
            // refers to no list of the file fails the whole import.
            if (index >= targetOf.size()) throw EStatusFileDamaged();
            if (targetOf[index] != nullptr)
                for (Real x : ReadRealItems(r)) targetOf[index]->Add(x);
        }
    } catch (const EKxFileReadError& e) {
        // Lists are filled during the walk, so earlier ones may already hold new items when a
        // later record fails.
        for (const TStatusImportRow& row : rows)
            if (row.Target != nullptr) row.Target->RevertToMark();
        // These two types get the general damage message; other read errors keep their own text.
        const bool damaged = dynamic_cast<const EReadStringError*>(&e) != nullptr ||
                             dynamic_cast<const EStatusFileDamaged*>(&e) != nullptr;
        message = damaged ? DamagedMessage(fileName) : e.what();
        return false;
    } catch (const std::bad_alloc&) {
        for (const TStatusImportRow& row : rows)
            if (row.Target != nullptr) row.Target->RevertToMark();
        message = "Not enough memory to import \"" + fileName + "\"";
        return false;
    }
    return true;
}
