// Turning a TStatus into the bytes of a status file and back, entirely in memory. The layout
// is described in status_format.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "status_model.h"

// Throws EStatusFileWriteError when a text cannot be stored (longer than 255 characters, a zero
// character, a character outside the file's code page). Data lists of any length are stored.
std::vector<uint8_t> EncodeStatus(const TStatus& status);

// A complete, checked status: every section decoded, the settings' invariants hold, the data
// lists can replace the live ones (CheckListNamesReplaceable). Unknown sections are skipped.
// Throws ENotStatusFile, ELaterVersion, EReadStringError or EStatusFileDamaged, with fileName
// in the message. Touches no live state.
TStatus DecodeStatus(const uint8_t* data, size_t size, const std::string& fileName);
inline TStatus DecodeStatus(const std::vector<uint8_t>& bytes, const std::string& fileName) {
    return DecodeStatus(bytes.data(), bytes.size(), fileName);
}
