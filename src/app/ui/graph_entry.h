// TGraphEntry: the graph list and expression entry: committing, parsing, loading and deleting
// graphs of the work, colour and visibility, keys of the entry area, and switching graph type.
#pragma once

#include <QObject>
#include <array>

#include "expr_settings.h"
#include "expression.h"
#include "graph_lines.h"
#include "work.h"

class QLineEdit;
class TExpressionEntryPanel;
class TGraphListBox;

// What the entry needs of the window besides the work (whose changes it announces there).
class IGraphEntryHost {
  public:
    virtual ~IGraphEntryHost() = default;
    virtual void SuspendRedraw() = 0;
    virtual void ResumeRedraw() = 0;
    virtual void ShowStatus(const QString& text) = 0;
    virtual bool WindowShown() const = 0;
    // The type just became current: menu check marks and drawing objects follow.
    virtual void GraphTypeShown(TGraphType type) = 0;
};

class TGraphEntry : public QObject {
    Q_OBJECT

  public:
    // The list box shows work.ShownLines().
    TGraphEntry(IGraphEntryHost* host, TWork& work, TGraphListBox* list,
                TExpressionEntryPanel* panel, QObject* parent = nullptr);

    TGraphType GraphType() const { return work_.ShownType(); }
    TColor CurrentGraphColor() const { return currentGraphColor_; }
    int LoadedIndex() const { return loadedIndex_; }
    TGraphListModel* Model() const { return model_; }

    // False only when the line's text changed and failed to parse.
    bool CommitGraphEntry(int index);
    void LoadGraphEntry();
    void ShowGraphColor();
    void DeleteGraph(int index);
    void SetGraphType(TGraphType type);
    // The lines of a type (the work's).
    const TGraphLineList& Lines(TGraphType type) const { return work_.Lines(type); }

    // Enters the text as a new Cartesian graph, as if typed on the blank last line.
    void GraphEquation(const std::string& text);
    // The evaluator's expression becomes the selected graph (not in parametric mode).
    void GraphFromEvaluator(const std::string& text, ExprPtr parsed);
    void FocusEntryField();

    // Handlers of the entry area.
    bool FuncEntryFieldKeyPress(QLineEdit* field);  // Enter; true when the key is swallowed
    bool FuncEntryFieldKeyDown(QObject* sender, int key, Qt::KeyboardModifiers modifiers);
    void GraphExpressionListBoxClick();
    void GraphExpressionListBoxKeyPress(const QString& text);
    void GraphExpressionListBoxExit();
    void GraphColorButtonClick();
    void GraphVisibleCheckBoxClick(bool fromMenu);
    void ParEditEnter(QLineEdit* field) { lastParametricField_ = field; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLineEdit* EntryField() const;
    void AppendBlankLine(TColor color);
    int SelectedOrLoaded() const;

    IGraphEntryHost* host_;
    TWork& work_;
    TGraphListModel* model_;  // the work's shown lines
    TGraphListBox* list_;
    TExpressionEntryPanel* panel_;
    TColor currentGraphColor_ = kColorRed;
    int loadedIndex_ = 0;
    QLineEdit* lastParametricField_;
};
