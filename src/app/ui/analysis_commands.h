// TAnalysisCommands: the Graph menu's Calculate submenu (Value, Zero, Minimum, Maximum,
// Intersection, dy/dx, Integral), the Table of Values window and the toolbar's Trace tool. The
// bounds come from clicks or a drag on the graph, or from a small dialog; results and the trace
// cursor are marks of a picture layer, kept until the graphs or the window change.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "analysis_marks.h"
#include "curve_calculation.h"
#include "trace_cursor.h"

class ICommandHost;
class QWidget;
class TCalcBoundsDlg;
class TGraphToolbar;
class TTableOfValuesDlg;
struct TMainMenu;

class TAnalysisCommands : public QObject {
    Q_OBJECT

  public:
    TAnalysisCommands(ICommandHost& host, const TMainMenu& menu, TGraphToolbar* toolbar,
                      QWidget* surface, QObject* parent);
    ~TAnalysisCommands() override;

    // Calculate needs a parsed graph on the selected line; Zero, Minimum, Maximum and
    // Intersection a Cartesian one, Intersection another visible graph too.
    void UpdateMenus();
    // The graphs changed: the table follows, the trace cursor stays on a curve that exists.
    void WorkChanged(uint32_t changes);

    // A menu item: asks for the bounds (or the point) on the graph; Enter opens the dialog.
    void StartCommand(TCalcCommand command);
    // Opens the dialog for the command waiting for its bounds, or for command.
    void AskBounds(TCalcCommand command);
    // Runs the command on the selected graph; other is the line of the second graph of an
    // intersection (-1: the next visible one). True when there is a result.
    bool Calculate(TCalcCommand command, Real a, Real b, int other = -1);
    void TableofValues1Click();

    // The trace tool.
    bool Tracing() const;
    void StartTrace();
    void StopTrace();
    // Puts the cursor on the current curve at x (Cartesian) or t.
    void TraceAt(Real param);
    const std::optional<TTracePoint>& TracePoint() const { return trace_; }
    TTraceCurve TraceCurve() const { return curve_; }

    // What the last command showed, the waiting command, and the marks (for the tests).
    const QString& ResultText() const { return resultText_; }
    std::optional<TCalcCommand> Waiting() const { return waiting_; }
    const TAnalysisMarks& Marks() const { return marks_; }
    TTableOfValuesDlg* TableWindow() const { return table_; }
    TCalcBoundsDlg* BoundsDialog() const { return dialog_; }
    // Failures are shown here (default: an error box with the Calculate help).
    std::function<void(const QString& message)> ErrorHook;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    const TGraphInfo* GraphOfLine(int line) const;
    // The visible graphs of the shown type other than the selected one, for Intersection.
    std::vector<int> OtherLines() const;
    bool MouseEvent(QEvent* event);
    bool TraceKey(int key, const QString& text);
    bool WaitingKey(int key);
    void BoundClicked(Real x);
    // Drops the command waiting for its bounds and what was chosen of them.
    void CancelWaiting();
    void Fail(const QString& message);
    // where: "between A and B" or "at x = X", for the status line.
    void ShowResult(TCalcCommand command, const QString& where, const QString& text,
                    const TGraphInfo& graph);
    void ShowTrace();
    void Redraw();
    // The marks belong to the window and graph type shown now.
    void MarkWindow();
    bool MarksStillValid(const TWindowSettings& settings) const;
    void ForgetResult();
    QString Title(TCalcCommand command) const;

    ICommandHost& host_;
    const TMainMenu& menu_;
    TGraphToolbar* toolbar_;
    QWidget* surface_;
    TAnalysisMarks marks_;
    TCalcBoundsDlg* dialog_ = nullptr;
    TTableOfValuesDlg* table_ = nullptr;

    std::optional<TCalcCommand> waiting_;  // a command waiting for its bounds
    std::vector<Real> bounds_;             // chosen so far
    int pressX_ = -1;                      // where a drag began
    QString resultText_;
    // What the marks were made for.
    struct TMarkedState {
        const TGraphInfo* Graph = nullptr;
        const void* Expr = nullptr;
        Real XMin = 0, XMax = 0, YMin = 0, YMax = 0;
        TGraphType Type = kCartesianGraph;
    } marked_;

    bool tracing_ = false;
    TTraceCurve curve_;
    std::optional<TTracePoint> trace_;
    QString typed_;  // a number being typed while tracing
};
