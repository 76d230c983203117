// TStatus: the user's whole work as a plain value, free of widgets and of the live expression
// state, so that it can be read from a file completely before anything current is replaced.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "expr_settings.h"
#include "graph_color.h"
#include "graph_type.h"
#include "real.h"
#include "scatter_plot.h"
#include "status_drawing.h"
#include "window_settings.h"

// One line of a graph list: its text with the stored fields of its TGraphInfo.
struct TStatusGraph {
    std::string Text;   // the line's main expression (X(t) of a parametric graph), UTF-8
    std::string YText;  // Y(t) of a parametric graph; empty for the other types
    TColor Color = kColorRed;
    int16_t Reserved = 1;
    bool Visible = true;

    bool operator==(const TStatusGraph&) const = default;
};

struct TStatusDataList {
    std::string Name;
    std::vector<Real> Items;

    bool operator==(const TStatusDataList&) const = default;
};

// A scatter plot: its name (its line in the plot list) and its stored fields, whose two
// indexes count 0 for the row-numbers list and k for Lists[k - 1].
struct TStatusScatterPlot {
    std::string Name;
    TScatterPlotRecord Plot;

    bool operator==(const TStatusScatterPlot&) const = default;
};

struct TStatus {
    // The version word of the file this was read from; files are always written as version 1.
    uint16_t Version = 1;
    // Window, display options and T-values. Window.GraphType is the graph type shown;
    // Window.AnglesInDegrees is not stored: readers set it from Expr.Degrees.
    TWindowSettings Window;
    ExprSettings Expr;  // angle mode and decimals (-1 = as many as needed)
    bool ShowToolbar = true;
    // The graph lists indexed by graph type (kCartesianGraph, kParametricGraph, kPolarGraph),
    // each in list order; empty after New (the main window adds its blank line itself).
    std::array<std::vector<TStatusGraph>, kGraphTypeCount> Graphs;
    std::vector<TStatusDataList> Lists;  // in collection order
    std::vector<TStatusScatterPlot> ScatterPlots;  // in drawing order
    // Drawing objects, each kind in stacking order (bottom first); their StackPosition fields
    // interleave the two kinds.
    std::vector<TStatusTextBox> TextBoxes;
    std::vector<TStatusLine> Lines;
};

// The state New gives: every default, no graphs and no data lists.
inline TStatus NewStatus() {
    return TStatus{};
}
