/*
 * Runs a reader over delimited text, read from disk in blocks or already in memory, and makes the
 * import all or nothing. Both entry points mark the targets, call Feed and then Finish, and leave
 * a failed read through Fail, which cuts the targets back. The reader's line, column and failure
 * state is not reset here, so each import needs a fresh reader.
 */
#include "delimited_text_import.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "data_list.h"

namespace {

void MarkAll(const std::vector<IDataList*>& targets) {
    for (IDataList* list : targets)
        if (list != nullptr) list->MarkLength();
}

void RevertAll(const std::vector<IDataList*>& targets) {
    for (IDataList* list : targets)
        if (list != nullptr) list->RevertToMark();
}

// Always returns false, so that callers can leave with one statement. f is taken by value because
// the file name still has to be filled in.
bool Fail(TReaderFailure f, const std::string& fileName, const std::vector<IDataList*>& targets,
          TReaderFailure& failure) {
    RevertAll(targets);
    f.FileName = fileName;
    failure = f;
    return false;
}

TReaderFailure OutOfMemory() {
    TReaderFailure f;
    f.FailureKind = TReaderFailure::Kind::OutOfMemory;
    return f;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

bool ImportDelimitedTextFile(const std::string& path, TDelimitedTextReader& reader,
                             TReaderFailure& failure) {
    const std::vector<IDataList*>& targets = reader.Targets();
    TReaderFailure cannotRead;
    cannotRead.FailureKind = TReaderFailure::Kind::CannotRead;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    // Returns directly, not through Fail: no target is marked yet, so a revert would use a mark
    // this import did not set.
    if (!file) {
        cannotRead.Reason = std::strerror(errno);
        failure = cannotRead;
        failure.FileName = path;
        return false;
    }
    MarkAll(targets);
    // A list that cannot grow fails the whole import: no target keeps a part of the file.
    try {
        static constexpr size_t kBlock = 1 << 16;
        auto buffer = std::make_unique<char[]>(kBlock);
        for (;;) {
            const size_t got = std::fread(buffer.get(), 1, kBlock, file.get());
            if (got > 0 && !reader.Feed(buffer.get(), got))
                return Fail(reader.Failure(), path, targets, failure);
            // A short count means end of file or an error, told apart by ferror below. A file of
            // exactly 65536 bytes takes a second fread, which gives 0 and ends the loop.
            if (got < kBlock) break;
        }
        if (std::ferror(file.get())) {
            cannotRead.Reason = std::strerror(errno);
            return Fail(cannotRead, path, targets, failure);
        }
        // Text such as "1,2" without a line end leaves the 2 held in the reader; Finish stores it.
        if (!reader.Finish()) return Fail(reader.Failure(), path, targets, failure);
    } catch (const std::bad_alloc&) {
        return Fail(OutOfMemory(), path, targets, failure);
    }
    return true;
}

bool ImportDelimitedText(const std::string& text, const std::string& fileName,
                         TDelimitedTextReader& reader, TReaderFailure& failure) {
    const std::vector<IDataList*>& targets = reader.Targets();
    MarkAll(targets);
    try {
        if (!reader.Feed(text.data(), text.size()) || !reader.Finish())
            return Fail(reader.Failure(), fileName, targets, failure);
    } catch (const std::bad_alloc&) {
        return Fail(OutOfMemory(), fileName, targets, failure);
    }
    return true;
}
