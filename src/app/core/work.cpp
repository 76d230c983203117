/*
 * Keeps the graph lists of the three types in two places: the shown type's lines are in model_,
 * those of the other types in kept_, indexed by type, with the shown type's slot left empty. Lines
 * picks the right place, and ShowType, ClearGraphs and AssignGraphs keep the split intact. None of
 * the methods here calls Changed itself.
 */
#include "work.h"

const TGraphLineList& TWork::Lines(TGraphType type) const {
    return type == shown_ ? model_.Lines() : kept_[static_cast<size_t>(type)];
}

void TWork::ShowType(TGraphType type) {
    // Putting the shown lines away first also covers a type that is already shown: its lines go
    // into the slot and come straight back.
    kept_[static_cast<size_t>(shown_)] = model_.TakeAll();
    shown_ = type;
    model_.Assign(std::move(kept_[static_cast<size_t>(type)]));
    kept_[static_cast<size_t>(type)].clear();
}

void TWork::ClearGraphs() {
    for (TGraphLineList& lines : kept_) lines.clear();
    model_.Assign({});
}

void TWork::AssignGraphs(std::array<TGraphLineList, kGraphTypeCount> lines, TGraphType shown) {
    if (shown > kPolarGraph) shown = kCartesianGraph;
    // The shown list goes to the model before the rest moves into kept_; its slot is then cleared
    // so that the lines are not held twice.
    model_.Assign(std::move(lines[static_cast<size_t>(shown)]));
    kept_ = std::move(lines);
    kept_[static_cast<size_t>(shown)].clear();
    shown_ = shown;
}

TWindowSettings TWork::PictureSettings() const {
    TWindowSettings s = Window;
    s.AnglesInDegrees = Language().Degrees;
    s.GraphType = shown_;
    return s;
}

void TWork::ReparseShownGraphs() {
    const ExprSettings settings = Language();
    for (int i = 0; i < model_.Count(); ++i) {
        TGraphInfo* g = model_.Graph(i);
        // A line without a graph has nothing to parse.
        if (!g) continue;
        ParseGraph(*g, model_.Text(i), shown_, g->YText, settings);
        model_.LineChanged(i);
    }
}

void TWork::ReparseAllGraphs() {
    ReparseShownGraphs();
    const ExprSettings settings = Language();
    for (int t = 0; t < kGraphTypeCount; ++t) {
        if (t == shown_) continue;
        for (TGraphLine& line : kept_[static_cast<size_t>(t)]) {
            // Info is tested first because the blank check reads YText through it.
            if (!line.Info || IsBlankGraphLine(line.Text, line.Info->YText)) continue;
            ParseGraph(*line.Info, line.Text, static_cast<TGraphType>(t), line.Info->YText,
                       settings);
        }
    }
}

std::vector<TPointSeries> TWork::ScatterPoints() const {
    std::vector<TPointSeries> points;
    for (const TNamedScatterPlot& p : ScatterPlots)
        points.push_back({p.Plot->XList, p.Plot->YList});
    return points;
}
