// Moving the work to and from a TStatus, and nothing else: the graph lines of the three types,
// the window settings, the toolbar, and the expression language's settings and data lists.
#pragma once

#include "graph_lines.h"
#include "status_model.h"
#include "work.h"

// The status the work would be saved as now: the work plus the live data lists and the current
// angle mode and decimals.
TStatus TakeStatus(const TWork& work);

// Replaces the work by the status: every graph is freed first (their trees may refer to the old
// data lists), then the language's settings and lists are made live and the new graphs parsed.
// The caller announces the change (wcGraphLists and the rest) to bring the views up to date.
void ApplyStatus(TWork& work, const TStatus& status);

// The state of New for everything but the graphs: default window settings, radians, as many
// decimals as needed, and the Cartesian list shown.
void ResetWorkSettings(TWork& work);

// The lines of one graph type with fresh graphs, each parsed with settings (blank lines are
// left unparsed, as the graph list leaves them).
TGraphLineList GraphLinesOf(const std::vector<TStatusGraph>& graphs, TGraphType type,
                            const ExprSettings& settings);

// Makes the status's angle mode, decimals and data lists the live ones. The caller frees every
// graph first (their trees may refer to the old lists) and parses the new ones afterwards.
void ApplyStatusLanguage(const TStatus& status);
