// The render command's job: its options as typed, and the picture they describe (window
// settings, graphs) from the options alone or from a status file and the options.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data_list.h"
#include "expr_settings.h"
#include "graph_color.h"
#include "graph_info.h"
#include "render_drawing.h"
#include "scatter_plot.h"
#include "status_model.h"
#include "window_settings.h"

// T ranges may hold at most this many points per graph: there is no dialog to confirm more.
inline constexpr long kMaxTPoints = 10000000;

// The options as typed, before any of their values is interpreted.
struct RenderOptions {
    std::string file, output, size, type, window, scale, polarScale, t, theta, labelEvery,
        background;
    std::vector<std::string> graphs, lists, scatters;
    bool fitScatter = false;
    TDrawingOptions drawing;  // --text and --line in the order given
    bool grid = false, solidGrid = false, noAxes = false, noLabels = false, dots = false,
         degrees = false, smooth = false, help = false;
};

// A --scatter option read, its lists still named as typed.
struct ScatterRequest {
    std::string x, y;
    TScatterPlotRecord looks;
};

// What one picture is made of: from the options, or from a status file and the options.
struct RenderJob {
    TWindowSettings settings;
    ExprSettings expr;
    const TStatus* file = nullptr;  // the status file read, if one was named
    std::vector<std::unique_ptr<TGraphInfo>> graphs;
    std::vector<ScatterRequest> scatterRequests;
    TRowNumbersDataList rowNumbers;
    std::vector<std::unique_ptr<TScatterPlot>> plots;  // in drawing order
    TDrawingRecords drawings;  // from --text and --line, drawn after the file's objects
    int32_t width = 557, height = 279;
    bool smooth = false;  // antialiased drawing
};

// Pieces of option values. SplitTopLevel cuts at commas outside parentheses and brackets;
// NumberValue reads one constant expression; ParseColor reads RRGGBB (or #RRGGBB).
std::vector<std::string> SplitTopLevel(const std::string& text);
bool NumberValue(const std::string& text, const ExprSettings& settings, Real& value,
                 std::string& problem);
bool ParseColor(std::string text, TColor& color);

// Reads the arguments; false with the problem for wrong usage.
bool ReadOptions(int argc, char** argv, RenderOptions& o, std::string& problem);
// Interprets every option but the graphs. False (with the message) means nothing is drawn;
// usage tells whether the usage text belongs with the message (not for broken window rules).
bool BuildSettings(const RenderOptions& o, RenderJob& job, std::string& problem, bool& usage);
// Creates the --list lists after those already live (the file's). False with the problem when
// a name is not a valid free list name or a value is not a number.
bool BuildLists(const RenderOptions& o, const RenderJob& job, std::string& problem);
// The file's scatter plots, then one for each --scatter, in drawing order. A --scatter naming
// no list, or row numbers on both sides, is reported on standard error and left out. Returns
// how many were left out.
int BuildScatterPlots(RenderJob& job);
// Fits the window to the plots' points, as the graph view's Fit to Scatterplots does (not on
// polar pictures, which show no plots).
void FitToScatterPlots(RenderJob& job);
// The graphs in list order (from --graph, else from the file), parsed under the current
// expression settings; each one that does not parse is reported on standard error and left
// out. Returns how many did not parse.
int BuildGraphs(const RenderOptions& o, RenderJob& job);
