/*
 * Parses a line's text into its graph object and keeps the lines of a list behind a Qt model.
 * Changes to the lines are wrapped in the model's begin and end calls or followed by dataChanged,
 * so attached views stay in step. The lines own their graph objects; Graph and Graphs lend plain
 * pointers that last only as long as those objects do.
 */
#include "graph_lines.h"

#include "parse_expression.h"

bool IsBlankGraphText(const std::string& text) {
    return IsBlankText(text);
}

bool ParseGraph(TGraphInfo& graph, const std::string& text, TGraphType type,
                const std::string& secondText, const ExprSettings& settings) {
    graph.YText = secondText;
    // The untrimmed text keeps error positions in step with the entry field.
    graph.Parse(text, type, settings);
    if (!graph.Expr || IsBlankGraphText(text)) return false;
    return type != kParametricGraph || graph.YExpr != nullptr;
}

int TGraphListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: only the invalid root index has rows.
    return parent.isValid() ? 0 : Count();
}

QVariant TGraphListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= Count()) return {};
    if (role == Qt::DisplayRole) return QString::fromStdString(Text(index.row()));
    return {};
}

void TGraphListModel::SetText(int i, const std::string& text) {
    lines_[static_cast<size_t>(i)].Text = text;
    LineChanged(i);
}

void TGraphListModel::SetGraph(int i, std::unique_ptr<TGraphInfo> graph) {
    lines_[static_cast<size_t>(i)].Info = std::move(graph);
    LineChanged(i);
}

void TGraphListModel::LineChanged(int i) {
    const QModelIndex at = index(i);
    emit dataChanged(at, at);
}

void TGraphListModel::Append(TGraphLine line) {
    // Qt wants the first and last new row before the insertion; with 3 lines both are 3.
    beginInsertRows(QModelIndex(), Count(), Count());
    lines_.push_back(std::move(line));
    endInsertRows();
}

void TGraphListModel::Remove(int i) {
    beginRemoveRows(QModelIndex(), i, i);
    lines_.erase(lines_.begin() + i);
    endRemoveRows();
}

TGraphLineList TGraphListModel::TakeAll() {
    beginResetModel();
    TGraphLineList lines = std::move(lines_);
    // A moved-from vector has no guaranteed content, so it is emptied before views count the rows
    // again.
    lines_.clear();
    endResetModel();
    return lines;
}

void TGraphListModel::Assign(TGraphLineList lines) {
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

std::vector<TGraphInfo*> TGraphListModel::Graphs() const {
    std::vector<TGraphInfo*> graphs;
    graphs.reserve(lines_.size());
    // Lines without a graph object are skipped, so a position in the result need not be the line's
    // number.
    for (const TGraphLine& line : lines_)
        if (line.Info) graphs.push_back(line.Info.get());
    return graphs;
}
