// Failures of reading and writing status files: the read errors (EKxFileReadError and its
// subclasses) and the write error that carries the system's explanation.
#pragma once

#include <stdexcept>
#include <string>

// Base of every status-file read error. The message is the one shown to the user.
class EKxFileReadError : public std::runtime_error {
  public:
    explicit EKxFileReadError(const std::string& message) : std::runtime_error(message) {}
};

// A string field that is too long or lacks its terminating zero byte.
class EReadStringError : public EKxFileReadError {
  public:
    EReadStringError() : EKxFileReadError(kMessage) {}
    explicit EReadStringError(const std::string& message) : EKxFileReadError(message) {}
    static constexpr const char* kMessage = "Error reading file";
};

// Damage found while decoding: truncation, impossible lengths or values. Detail says what was
// wrong when that helps the user ("two data lists are named \"L1\""); it may be empty.
class EStatusFileDamaged : public EKxFileReadError {
  public:
    EStatusFileDamaged() : EKxFileReadError("Error reading file") {}
    EStatusFileDamaged(const std::string& message, const std::string& detail)
        : EKxFileReadError(message), detail_(detail) {}
    const std::string& Detail() const { return detail_; }

  private:
    std::string detail_;
};

// The header text is not the status-file header.
class ENotStatusFile : public EKxFileReadError {
  public:
    explicit ENotStatusFile(const std::string& fileName);
};

// The version word is newer than this program understands.
class ELaterVersion : public EKxFileReadError {
  public:
    explicit ELaterVersion(const std::string& fileName);
};

// The file cannot be opened or read at all (missing, no permission, ...).
class EStatusFileOpenError : public EKxFileReadError {
  public:
    EStatusFileOpenError(const std::string& fileName, const std::string& systemText);
};

// Saving failed: a text that cannot be stored, or a system error. Nothing was replaced.
class EStatusFileWriteError : public std::runtime_error {
  public:
    explicit EStatusFileWriteError(const std::string& message) : std::runtime_error(message) {}
};

// "Error reading file \"NAME\"", followed by ": DETAIL" when there is a detail.
std::string ReadErrorMessage(const std::string& fileName, const std::string& detail = {});
