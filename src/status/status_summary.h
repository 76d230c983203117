// Readable summaries of a status: a text for people and one JSON object for programs
// (quorvane-cli info).
#pragma once

#include <string>

#include "status_model.h"

// Version, graph type, every graph with its text and visibility, every data list with its item
// count, every scatter plot with its lists and looks, the text boxes and lines, and the
// settings; lines end with "\n".
std::string FormatStatusSummary(const TStatus& status);

// {"version", "graph_type", "graphs": {"cartesian", "parametric", "polar": [{"text", "y_text",
// "color": "#RRGGBB", "visible"}]}, "lists": [{"name", "items": [numbers]}], "scatter_plots":
// [{"name", "x", "y" (list names, "Row Numbers"), "shape" ("square", "circle", "diamond",
// "triangle"), "line_color", "fill_color", "visible", "connect"}], "window": {"xmin",
// "xmax", "ymin", "ymax", "xscl", "yscl"}, "degrees", "text_boxes", "lines"} (the last two in
// drawing_summary.h). Numbers in the general format; values
// that are not finite become null. Ends with "\n".
std::string FormatStatusJson(const TStatus& status);

// A JSON string literal (quotes included) for UTF-8 text.
std::string JsonString(const std::string& utf8);
// "#RRGGBB" of a colour 0x00BBGGRR.
std::string ColorHex(TColor color);
