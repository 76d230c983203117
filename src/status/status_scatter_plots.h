// The 15-byte scatter-plot record of status files, and the checks a file's plots must pass.
// Shared by the encoder and the decoder; a file whose plots fail the checks is not loaded.
#pragma once

#include <string>

#include "scatter_plot.h"
#include "status_model.h"
#include "stream_io.h"

void WriteScatterPlotRecord(TByteWriter& out, const TScatterPlotRecord& plot);
// Reads the 15 bytes; throws EStatusFileDamaged when the record holds fewer.
TScatterPlotRecord ReadScatterPlotRecord(TByteReader& in);

// Every plot's shape is known and both its indexes name a list of status.Lists (0 = row
// numbers), not row numbers on both sides. Otherwise false with a message naming the plot.
bool CheckScatterPlots(const TStatus& status, std::string& message);
