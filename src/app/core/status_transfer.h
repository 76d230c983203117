// Moving the main window's work to and from a TStatus: the graph lines of the three types, the
// view's settings, the toolbar, and the expression language's settings and data lists.
#pragma once

#include <array>

#include "graph_lines.h"
#include "status_model.h"
#include "window_settings.h"

// What the main window holds of the work, as it holds it.
struct TWorkParts {
    const TWindowSettings* Window = nullptr;  // the view's settings
    TGraphType Shown = kCartesianGraph;       // the graph type in the list box
    bool ShowToolbar = true;
    std::array<const TGraphLineList*, kGraphTypeCount> Lines{};  // by graph type; null = none
};

// The status the window would save now: its parts plus the live data lists and the current
// angle mode and decimals.
TStatus TakeStatus(const TWorkParts& parts);

// The lines of one graph type with fresh graphs, each parsed with settings (blank lines are
// left unparsed, as the graph list leaves them).
TGraphLineList GraphLinesOf(const std::vector<TStatusGraph>& graphs, TGraphType type,
                            const ExprSettings& settings);

// Makes the status's angle mode, decimals and data lists the live ones. The caller frees every
// graph first (their trees may refer to the old lists) and parses the new ones afterwards.
void ApplyStatusLanguage(const TStatus& status);
