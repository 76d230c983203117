// The text boxes and lines of a status in quorvane-cli info's two forms: lines of text for
// people and members of the JSON object for programs.
#pragma once

#include <string>

#include "status_model.h"

// "Text boxes: N" and "Lines: N", each followed by one indented line per object.
std::string DrawingSummaryText(const TStatus& status);

// ,"text_boxes":[{"text", "x", "y", "color", "background", "transparent", "align", "anchored",
// "graph_types", "font": {"family", "size", "bold", "italic", "underline"}}],"lines":[{"x1",
// "y1", "x2", "y2", "arrows", "width", "color", "anchored", "graph_types"}], each in stacking
// order, bottom first.
std::string DrawingSummaryJson(const TStatus& status);
