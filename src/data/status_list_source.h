// Status files as a source of data lists for the importer: recognising one, listing the names
// of its lists and appending their items to chosen lists, through the status file's own
// framing reader, without loading the rest of the file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class IDataList;

// True when the file's first stream string is the status-file header; false when it is not or
// cannot be read (the format then stays delimited text).
bool StartsWithStatusHeader(const std::filesystem::path& path);

// The names of the file's data lists in file order. False with message set when the file is
// missing, is no status file, is from a later version, is damaged, or holds no lists; each
// message names the file as fileName.
bool ReadStatusListNames(const std::filesystem::path& path, const std::string& fileName,
                         std::vector<std::string>& names, std::string& message);

// One list of the file to bring in: its name there and the list to append to (nullptr: skip).
struct TStatusImportRow {
    std::string StatusName;
    IDataList* Target = nullptr;
};

// For every list of the file, the first row with the same name (exactly) and a target gets
// all its items appended, in file order, also those of lists too long for one record. When the
// file cannot be read to its end, every target is cut back to its marked length (the caller
// marks them) and message says why.
bool ImportStatusFileLists(const std::filesystem::path& path, const std::string& fileName,
                           const std::vector<TStatusImportRow>& rows, std::string& message);
