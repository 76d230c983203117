#include "status_transfer.h"

#include "live_data_lists.h"
#include "status_graphs.h"
#include "trim_spaces.h"

TStatus TakeStatus(const TWorkParts& parts) {
    TStatus status;
    if (parts.Window) status.Window = *parts.Window;
    status.Window.GraphType = parts.Shown;
    status.Expr = CurrentExprSettings();
    status.Window.AnglesInDegrees = status.Expr.Degrees;
    status.ShowToolbar = parts.ShowToolbar;
    for (int type = 0; type < kGraphTypeCount; ++type) {
        const TGraphLineList* lines = parts.Lines[static_cast<size_t>(type)];
        if (!lines) continue;
        std::vector<TStatusGraph>& graphs = status.Graphs[static_cast<size_t>(type)];
        for (const TGraphLine& line : *lines) {
            if (line.Info) {
                graphs.push_back(StatusGraphOf(line.Text, *line.Info));
            } else {
                graphs.push_back(TStatusGraph{line.Text, {}, kColorRed, 1, true});
            }
        }
    }
    status.Lists = TakeLiveDataLists();
    return status;
}

TGraphLineList GraphLinesOf(const std::vector<TStatusGraph>& graphs, TGraphType type,
                            const ExprSettings& settings) {
    TGraphLineList lines;
    lines.reserve(graphs.size());
    for (const TStatusGraph& g : graphs) {
        TGraphLine line{g.Text, MakeGraphInfo(g)};
        if (!TrimSpaces(g.Text).empty() || !TrimSpaces(g.YText).empty())
            ParseGraph(*line.Info, g.Text, type, g.YText, settings);
        lines.push_back(std::move(line));
    }
    return lines;
}

void ApplyStatusLanguage(const TStatus& status) {
    ApplyExprSettings(status.Expr);
    ReplaceLiveDataLists(status.Lists);
}
