// Messages of the status-file errors.
#include "status_errors.h"

// Builds the texts of the read errors that name the file. ReadErrorMessage is the shared form for
// damage: DecodeStatus uses it to rebuild errors that were raised without a file name, adding the
// detail if there is one.
ENotStatusFile::ENotStatusFile(const std::string& fileName)
    : EKxFileReadError("\"" + fileName + "\" is not a Quorvane status file") {}

ELaterVersion::ELaterVersion(const std::string& fileName)
    : EKxFileReadError("The status file \"" + fileName + "\" is from a later version") {}

EStatusFileOpenError::EStatusFileOpenError(const std::string& fileName,
                                           const std::string& systemText)
    : EKxFileReadError("Cannot open \"" + fileName + "\": " + systemText) {}

std::string ReadErrorMessage(const std::string& fileName, const std::string& detail) {
    std::string message = "Error reading file \"" + fileName + "\"";
    if (!detail.empty()) message += ": " + detail;
    return message;
}
