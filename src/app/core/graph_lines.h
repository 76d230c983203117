// The lines of a graph list (text plus graph object), their blank-text rule, and the model that
// shows one type's lines in the list box (TWork keeps the other types' lines as plain vectors).
#pragma once

#include <QAbstractListModel>
#include <memory>
#include <string>
#include <vector>

#include "expr_settings.h"
#include "graph_info.h"

struct TGraphLine {
    std::string Text;  // main expression: Y(x), X(t) or R(t)
    std::unique_ptr<TGraphInfo> Info;
};
using TGraphLineList = std::vector<TGraphLine>;

// The one blank-text rule of graph lines: only spaces (tabs and the rest count as text).
bool IsBlankGraphText(const std::string& text);
// A line is blank when its main text and its second text (Y(t)) both are.
inline bool IsBlankGraphLine(const std::string& text, const std::string& secondText) {
    return IsBlankGraphText(text) && IsBlankGraphText(secondText);
}

// Parses the graph's text (and second text for parametric graphs) into its expressions.
// True when a tree came back for a non-blank text, and for parametric graphs also for Y(t).
bool ParseGraph(TGraphInfo& graph, const std::string& text, TGraphType type,
                const std::string& secondText, const ExprSettings& settings);

class TGraphListModel : public QAbstractListModel {
    Q_OBJECT

  public:
    explicit TGraphListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    int Count() const { return static_cast<int>(lines_.size()); }
    const TGraphLineList& Lines() const { return lines_; }
    const std::string& Text(int i) const { return lines_[static_cast<size_t>(i)].Text; }
    void SetText(int i, const std::string& text);
    TGraphInfo* Graph(int i) const { return lines_[static_cast<size_t>(i)].Info.get(); }
    void SetGraph(int i, std::unique_ptr<TGraphInfo> graph);
    // Repaints line i after its graph object changed.
    void LineChanged(int i);

    void Append(TGraphLine line);
    void Remove(int i);
    TGraphLineList TakeAll();
    void Assign(TGraphLineList lines);
    // The graph objects in list order, for drawing.
    std::vector<TGraphInfo*> Graphs() const;

  private:
    TGraphLineList lines_;
};
