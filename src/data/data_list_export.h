// Writing data lists side by side as delimited text: one list per column, one item position
// per line, lines ended by CR LF, numbers in the general format with 15 significant digits.
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "real.h"
#include "text_sink.h"

// One column of the file: a list's name (for the names line) and its items.
struct TExportColumn {
    std::string_view Name;
    std::span<const Real> Items;
};

struct TExportFormat {
    std::string Delimiter = ",";  // one character (its UTF-8 bytes)
    bool IncludeNames = false;    // a first line with the lists' names
};

// For every position r below the longest column's length, one line: the fields of the columns
// in order with the delimiter between them (none after the last); a column shorter than r + 1
// gives an empty field. With IncludeNames the names, joined the same way, come first. Every
// line ends in CR LF and nothing follows the last one, so empty columns without names give no
// bytes at all. The sink gets pieces of up to 64 KiB. Returns false when it refused bytes.
bool WriteDataListsText(const std::vector<TExportColumn>& columns, const TExportFormat& format,
                        TTextSink& sink);

// The same text in memory.
std::string DataListsText(const std::vector<TExportColumn>& columns, const TExportFormat& format);

// Writes the text into the file at path, replacing it only once the text is complete
// (TAtomicFile): on failure the old file is unchanged and error holds the system's explanation.
bool WriteDataListsFile(const std::filesystem::path& path,
                        const std::vector<TExportColumn>& columns, const TExportFormat& format,
                        std::string& error);
