// POSIX calls give the error texts and the fsync that std::fstream lacks.
#include "atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

// The file a save really replaces: the target of a symbolic link, else the path itself.
fs::path ResolveTarget(const fs::path& path) {
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(path, ec))) {
        const fs::path resolved = fs::weakly_canonical(path, ec);
        if (!ec) return resolved;
    }
    return path;
}

fs::path FolderOf(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

}  // namespace

TAtomicFile::TAtomicFile(fs::path target) : target_(ResolveTarget(target)) {}

TAtomicFile::~TAtomicFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_ && !tempPath_.empty()) ::unlink(tempPath_.c_str());
}

bool TAtomicFile::Fail(int error) {
    if (error_ == 0) error_ = error;
    return false;
}

std::string TAtomicFile::SystemError() const {
    return error_ == 0 ? std::string() : std::string(std::strerror(error_));
}

bool TAtomicFile::Open() {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Appended piece by piece: GCC 12 warns falsely about chained string additions here.
        std::string name = ".";
        name += target_.filename().string();
        name += ".tmp";
        name += std::to_string(::getpid());
        name += '-';
        name += std::to_string(++counter);
        const fs::path path = FolderOf(target_) / name;
        fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            tempPath_ = path;
            break;
        }
        if (errno != EEXIST) return Fail(errno);
    }
    if (fd_ < 0) return Fail(EEXIST);
    // The replacement keeps the permissions of the file it replaces.
    struct stat old {};
    if (::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(fd_, old.st_mode & 07777);
    return true;
}

bool TAtomicFile::Write(const char* data, size_t size) {
    if (fd_ < 0 || error_ != 0) return false;
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return Fail(errno);
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool TAtomicFile::Commit() {
    if (fd_ < 0 || error_ != 0) return false;
    if (::fsync(fd_) != 0) return Fail(errno);
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) return Fail(errno);  // a delayed write error
    if (::rename(tempPath_.c_str(), target_.c_str()) != 0) return Fail(errno);
    committed_ = true;
    // Best effort: the rename itself has happened.
    const int dir = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}
