// Helpers of the status-file tests: a hand-built file, a status with every field away from its
// default, and a fresh temporary folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "scratch_folder.h"
#include "status_model.h"
#include "stream_io.h"

// Writes the header (header string, version, reserved word) into a new writer.
TByteWriter FileStart(uint16_t version = 1);
// Appends a section header.
void Section(TByteWriter& out, uint8_t kind, uint16_t value);
// Appends a data-list record.
void DataListRecord(TByteWriter& out, const std::string& name, const std::vector<Real>& items);

// Every stored field differs from the default and from the other fields of its kind.
TStatus SampleStatus();

// A folder under the system's temporary folder, removed with its content at the end.
using TTempFolder = TScratchFolder;
