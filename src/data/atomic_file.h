// A file replaced all at once: bytes go to a temporary file beside the target, which is renamed
// over the target only when everything is written, so a failure leaves the old file as it was.
#pragma once

#include <filesystem>
#include <string>

#include "text_sink.h"

class TAtomicFile final : public TTextSink {
  public:
    explicit TAtomicFile(std::filesystem::path target);
    ~TAtomicFile() override;  // removes the temporary file unless Commit succeeded
    TAtomicFile(const TAtomicFile&) = delete;
    TAtomicFile& operator=(const TAtomicFile&) = delete;

    // Creates the temporary file; false with SystemError() set.
    bool Open();
    bool Write(const char* data, size_t size) override;
    // Flushes the bytes to disk and renames the temporary file over the target (through a
    // symbolic link, to the file it names; the replaced file's permissions are kept). False
    // with SystemError() set; the target is then untouched.
    bool Commit();

    // The system's explanation of the first failure ("No such file or directory").
    std::string SystemError() const;

  private:
    bool Fail(int error);

    std::filesystem::path target_;  // the file really replaced
    std::filesystem::path tempPath_;
    int fd_ = -1;
    bool committed_ = false;
    int error_ = 0;  // errno of the first failure
};
