// Importing a delimited text file into data lists as one step: either every number is
// appended, or, when the file fails part-way, no target list keeps anything of it.
#pragma once

#include <string>

#include "delimited_text_reader.h"

// Marks the length of every target of the reader, reads the file and, if reading fails, cuts
// every target back to its mark and fills failure (file name included). A file that cannot be
// opened touches no list.
bool ImportDelimitedTextFile(const std::string& path, TDelimitedTextReader& reader,
                             TReaderFailure& failure);

// The same for text already in memory; fileName only names it in the failure.
bool ImportDelimitedText(const std::string& text, const std::string& fileName,
                         TDelimitedTextReader& reader, TReaderFailure& failure);
