#include "status_transfer.h"

#include "data_list.h"
#include "live_data_lists.h"
#include "status_graphs.h"

TStatus TakeStatus(const TWork& work) {
    TStatus status;
    status.Window = work.Window;
    status.Window.GraphType = work.ShownType();
    status.Expr = TWork::Language();
    status.Window.AnglesInDegrees = status.Expr.Degrees;
    status.ShowToolbar = work.ShowToolbar;
    for (int type = 0; type < kGraphTypeCount; ++type) {
        std::vector<TStatusGraph>& graphs = status.Graphs[static_cast<size_t>(type)];
        for (const TGraphLine& line : work.Lines(static_cast<TGraphType>(type))) {
            if (line.Info) {
                graphs.push_back(StatusGraphOf(line.Text, *line.Info));
            } else {
                graphs.push_back(TStatusGraph{line.Text, {}, kColorRed, 1, true});
            }
        }
    }
    // Scatter plots and drawing objects add their sections here, from their containers in TWork.
    status.Lists = TakeLiveDataLists();
    return status;
}

void ApplyStatus(TWork& work, const TStatus& status) {
    // Graphs first: their trees may refer to the data lists.
    work.ClearGraphs();
    DeleteAllDataLists();
    ApplyStatusLanguage(status);
    work.Window = status.Window;
    std::array<TGraphLineList, kGraphTypeCount> lines;
    for (int type = 0; type < kGraphTypeCount; ++type)
        lines[static_cast<size_t>(type)] = GraphLinesOf(status.Graphs[static_cast<size_t>(type)],
                                                        static_cast<TGraphType>(type), status.Expr);
    work.AssignGraphs(std::move(lines), status.Window.GraphType);
    work.ShowToolbar = status.ShowToolbar;
}

void ResetWorkSettings(TWork& work) {
    work.Window = DefaultWindowSettings();
    TWork::SetLanguage(ExprSettings{false, -1});
    work.ShowType(kCartesianGraph);
}

TGraphLineList GraphLinesOf(const std::vector<TStatusGraph>& graphs, TGraphType type,
                            const ExprSettings& settings) {
    TGraphLineList lines;
    lines.reserve(graphs.size());
    for (const TStatusGraph& g : graphs) {
        TGraphLine line{g.Text, MakeGraphInfo(g)};
        if (!IsBlankGraphText(g.Text) || !IsBlankGraphText(g.YText))
            ParseGraph(*line.Info, g.Text, type, g.YText, settings);
        lines.push_back(std::move(line));
    }
    return lines;
}

void ApplyStatusLanguage(const TStatus& status) {
    ApplyExprSettings(status.Expr);
    ReplaceLiveDataLists(status.Lists);
}
