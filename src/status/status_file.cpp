// File access for status files with POSIX calls, which give the error texts and the fsync
// that std::fstream lacks.
#include "status_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "atomic_file.h"
#include "section_framing.h"
#include "status_codec.h"
#include "status_errors.h"
#include "status_format.h"

namespace fs = std::filesystem;

namespace {

// Closes a descriptor when it goes out of scope.
class TFd {
  public:
    explicit TFd(int fd) : fd_(fd) {}
    ~TFd() { Close(); }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;
    int Get() const { return fd_; }
    // Returns false (errno set) when closing reports a delayed write error.
    bool Close() {
        if (fd_ < 0) return true;
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc == 0;
    }

  private:
    int fd_;
};

std::string SystemText(int error) {
    return std::strerror(error);
}

const char kTooLarge[] = "the file is larger than 1 GB, more than any status file holds";

enum class THeader { Incomplete, Good, Refused };

// Whether the bytes so far begin with a header the decoder accepts.
THeader CheckHeader(const std::vector<uint8_t>& bytes) {
    static const size_t kHeaderSize =
        StreamStringSize(std::char_traits<char>::length(status_format::kHeader)) + 4;
    if (bytes.size() < kHeaderSize) return THeader::Incomplete;
    TByteReader in(bytes.data(), kHeaderSize);
    try {
        ReadStatusHeader(in, {});
    } catch (const EKxFileReadError&) {
        return THeader::Refused;
    }
    return THeader::Good;
}

std::vector<uint8_t> ReadAllBytes(const fs::path& path) {
    const std::string name = path.string();
    TFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) throw EStatusFileOpenError(name, SystemText(errno));
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) throw EStatusFileOpenError(name, SystemText(errno));
    if (S_ISDIR(st.st_mode)) throw EStatusFileOpenError(name, SystemText(EISDIR));
    if (S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) > kMaxStatusFileSize)
        throw EStatusFileOpenError(name, kTooLarge);

    std::vector<uint8_t> bytes;
    if (S_ISREG(st.st_mode) && st.st_size > 0) bytes.reserve(static_cast<size_t>(st.st_size));
    THeader header = THeader::Incomplete;
    uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw EStatusFileOpenError(name, SystemText(errno));
        }
        if (n == 0) break;
        // A file that grows while it is read, or a device, stops at the limit too.
        if (bytes.size() + static_cast<size_t>(n) > kMaxStatusFileSize)
            throw EStatusFileOpenError(name, kTooLarge);
        bytes.insert(bytes.end(), chunk, chunk + n);
        // A device or a foreign file is not read to its end: the first bytes already make the
        // decoder refuse it, with its own message and the caller's name for the file.
        if (header == THeader::Incomplete) header = CheckHeader(bytes);
        if (header == THeader::Refused) break;
    }
    return bytes;
}

}  // namespace

std::vector<uint8_t> ReadStatusFileBytes(const fs::path& path) {
    return ReadAllBytes(path);
}

TStatus ReadStatusFile(const fs::path& path) {
    const std::vector<uint8_t> bytes = ReadAllBytes(path);
    return DecodeStatus(bytes, path.string());
}

void WriteStatusFile(const fs::path& path, const TStatus& status) {
    const std::vector<uint8_t> bytes = EncodeStatus(status);
    TAtomicFile file(path);
    if (file.Open() && file.Write(reinterpret_cast<const char*>(bytes.data()), bytes.size()) &&
        file.Commit())
        return;
    throw EStatusFileWriteError("Cannot save \"" + path.string() + "\": " + file.SystemError());
}
