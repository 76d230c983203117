/*
 * Copies the running state into a TStatus and back. Live plots point at their data lists while a
 * status holds list numbers, so TakeStatus looks the numbers up and ApplyStatus resolves them
 * again. That fixes the order in ApplyStatus: clear the old users of the lists, make the new lists
 * live through ApplyStatusLanguage, and only then resolve plots and parse graphs.
 */
#include "status_transfer.h"

#include "data_list.h"
#include "drawing_status.h"
#include "live_data_lists.h"
#include "status_graphs.h"

TStatus TakeStatus(const TWork& work) {
    TStatus status;
    status.Window = work.Window;
    // The type on display and the live angle mode replace what the copied window held in these two
    // fields.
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
                // A line without a graph object still gets an entry with stand-alone defaults, so
                // no line is lost and the order is kept.
                graphs.push_back(TStatusGraph{line.Text, {}, kColorRed, 1, true});
            }
        }
    }
    StoreDrawings(work.Drawings, status);
    status.Lists = TakeLiveDataLists();
    for (const TNamedScatterPlot& p : work.ScatterPlots) {
        // Only the record part of the plot is copied, so the new indexes below leave the live plot
        // unchanged.
        TScatterPlotRecord record = *p.Plot;
        // The indexes say where the lists are now, even after an earlier list was deleted.
        record.XIndex = ListNumberOf(p.Plot->XList);
        record.YIndex = ListNumberOf(p.Plot->YList);
        status.ScatterPlots.push_back({p.Name, record});
    }
    return status;
}

void ApplyStatus(TWork& work, const TStatus& status) {
    // Graphs and plots first: they refer to the data lists.
    work.ClearGraphs();
    work.ScatterPlots.clear();
    DeleteAllDataLists();
    ApplyStatusLanguage(status);
    // A read status is checked: every plot's indexes name the row numbers or one of its lists.
    for (const TStatusScatterPlot& stored : status.ScatterPlots) {
        auto plot = std::make_unique<TScatterPlot>();
        static_cast<TScatterPlotRecord&>(*plot) = stored.Plot;
        // Resolving needs the new lists to be live already. A plot that cannot be resolved is
        // freed at the end of this pass and does not reach the work.
        if (plot->ResolveLists(&work.RowNumbers))
            work.ScatterPlots.push_back({stored.Name, std::move(plot)});
    }
    work.Window = status.Window;
    std::array<TGraphLineList, kGraphTypeCount> lines;
    for (int type = 0; type < kGraphTypeCount; ++type)
        lines[static_cast<size_t>(type)] = GraphLinesOf(status.Graphs[static_cast<size_t>(type)],
                                                        static_cast<TGraphType>(type), status.Expr);
    work.AssignGraphs(std::move(lines), status.Window.GraphType);
    work.ShowToolbar = status.ShowToolbar;
    RestoreDrawings(status, work.Drawings);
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
        // One non-blank text is enough, so a line with only Y(t) is parsed too. The result of
        // ParseGraph is not used: a line whose text does not parse stays in the list with its
        // text.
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
