// Graph list lines <-> their stored form.
#include "status_graphs.h"

// Copies the stored fields between TGraphInfo and TStatusGraph. The line's text travels beside the
// graph, so MakeGraphInfo does not use line.Text and leaves it to the caller.
TStatusGraph StatusGraphOf(const std::string& text, const TGraphInfo& graph) {
    return {text, graph.YText, graph.Color, graph.Reserved, graph.Visible};
}

std::unique_ptr<TGraphInfo> MakeGraphInfo(const TStatusGraph& line) {
    auto graph = std::make_unique<TGraphInfo>();
    graph->Color = line.Color;
    graph->Reserved = line.Reserved;
    graph->Visible = line.Visible;
    graph->YText = line.YText;
    return graph;
}
