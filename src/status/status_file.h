// Opening and saving status files: all-or-nothing reading into a fresh TStatus and atomic
// replacement of the file on saving.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "status_model.h"

// Far above any real status file; a larger file (or a stream that runs on) is refused before
// it is read into memory.
inline constexpr uint64_t kMaxStatusFileSize = uint64_t{1} << 30;

// Reads and checks the whole file. Throws an EKxFileReadError subclass whose message names the
// file: EStatusFileOpenError (with the system's text, or the file is larger than
// kMaxStatusFileSize), ENotStatusFile (found in the first bytes, before the rest is read),
// ELaterVersion, EReadStringError or EStatusFileDamaged ("Error reading file ..."). Touches no live
// state: the caller replaces its status (ReplaceLiveDataLists, its graphs, settings) only
// afterwards.
TStatus ReadStatusFile(const std::filesystem::path& path);

// The file's bytes, unchecked, for readers of parts of it (the data-list importer). Throws
// EStatusFileOpenError with the system's text, or when the file is larger than
// kMaxStatusFileSize. When the first bytes hold no header the decoder accepts, only those are
// read: the header check then refuses them as it would the whole file.
std::vector<uint8_t> ReadStatusFileBytes(const std::filesystem::path& path);

// Encodes the status first, then writes a temporary file beside the target, flushes it to
// disk and renames it over the target (through a symbolic link to the file it names). Throws
// EStatusFileWriteError: a text that cannot be stored, or the system's error text; the old file
// is then unchanged and no temporary file is left behind.
void WriteStatusFile(const std::filesystem::path& path, const TStatus& status);
