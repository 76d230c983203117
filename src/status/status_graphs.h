// Converting between a graph list line (text and TGraphInfo) and its stored form in a status,
// so that the main window and the renderer fill and read graphs the same way.
#pragma once

#include <memory>
#include <string>

#include "graph_info.h"
#include "status_model.h"

// The stored fields of a line: its text, Color, Reserved, Visible and YText.
TStatusGraph StatusGraphOf(const std::string& text, const TGraphInfo& graph);

// A new graph with the stored fields; the caller parses it (TGraphInfo::Parse with the line's
// text) since parsed trees and error state are never stored.
std::unique_ptr<TGraphInfo> MakeGraphInfo(const TStatusGraph& line);
