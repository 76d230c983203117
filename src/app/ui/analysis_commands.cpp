/*
 * Runs calculations on the selected graph and shows the outcome as text and as marks on the
 * picture. A command is parked in waiting_ until clicks, a drag or the dialog have given its point
 * or bounds; Calculate then clears that state, evaluates the curve and ends in ShowResult or Fail.
 * The event filter on the graph surface offers mouse and keys first to a waiting command,
 * otherwise to the trace cursor. marked_ remembers the graph, expression and window a result was
 * made for, so outdated marks can be recognised and their read-out withdrawn.
 */
#include "analysis_commands.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>
#include <cmath>

#include "analysis_text.h"
#include "calc_bounds_dlg.h"
#include "command_host.h"
#include "curve_values.h"
#include "format_number.h"
#include "graph_toolbar.h"
#include "help_context.h"
#include "main_menu.h"
#include "messages.h"
#include "table_of_values_dlg.h"
#include "work.h"

namespace {

// Samples of an integral's curve for its shading.
constexpr int kAreaSamples = 400;
// A press and release this many pixels apart are a drag from one bound to the other.
constexpr int kDragPixels = 3;

// Values and slopes have a form for parametric and polar curves; the searches and the
// integral are over x alone.
bool CartesianOnly(TCalcCommand c) {
    // This relies on the commands with two bounds being just those defined over x alone. A new
    // command that breaks the match needs its own test here, or Calculate would refuse it or run
    // it on a graph type it cannot handle.
    return TakesTwoBounds(c);
}

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

QString Number(Real x) {
    return Text(FormatNumber(x));
}

}  // namespace

TAnalysisCommands::TAnalysisCommands(ICommandHost& host, const TMainMenu& menu,
                                     TGraphToolbar* toolbar, QWidget* surface, QObject* parent)
    : QObject(parent), host_(host), menu_(menu), toolbar_(toolbar), surface_(surface) {
    const std::pair<QAction*, TCalcCommand> items[] = {
        {menu.Zero1, TCalcCommand::Zero},       {menu.Minimum1, TCalcCommand::Minimum},
        {menu.Maximum1, TCalcCommand::Maximum}, {menu.Intersection1, TCalcCommand::Intersection},
        {menu.dydx1, TCalcCommand::Slope},      {menu.Integral1, TCalcCommand::Integral},
    };
    // The command is copied into the closure under a new name: the array is gone by the time an
    // action fires, and C++17 does not let a lambda capture a structured binding directly.
    for (const auto& [action, command] : items)
        connect(action, &QAction::triggered, this, [this, c = command] { StartCommand(c); });
    connect(menu.Value1, &QAction::triggered, this, [this] { AskBounds(TCalcCommand::Value); });
    connect(menu.TableofValues1, &QAction::triggered, this,
            &TAnalysisCommands::TableofValues1Click);
    connect(toolbar, &TGraphToolbar::MouseModeChanged, this, [this](TMouseMode mode) {
        if (mode == TMouseMode::Trace)
            StartTrace();
        else if (tracing_)
            StopTrace();
    });
    surface->installEventFilter(this);
    // Asking has a side effect: a failed check also withdraws the result's text, so the number
    // does not outlive its mark.
    marks_.StillValid = [this](const TWindowSettings& s) {
        if (MarksStillValid(s)) return true;
        ForgetResult();
        return false;
    };
    // The host receives the address of a member, so this object must live for as long as the host
    // paints its layers.
    host.AddPictureLayer(&marks_);
    ErrorHook = [this](const QString& message) { host_.ShowError(message, hcCalculate); };
}

TAnalysisCommands::~TAnalysisCommands() = default;

// The gate for the code below: a non-null result has an Expr, and a YExpr too when the shown type
// is parametric, so callers dereference these without testing them again. A line outside the list,
// such as -1, gives null.
const TGraphInfo* TAnalysisCommands::GraphOfLine(int line) const {
    const TGraphListModel& lines = host_.Work().ShownLines();
    if (line < 0 || line >= lines.Count()) return nullptr;
    const TGraphInfo* g = lines.Graph(line);
    if (!g || !g->Expr) return nullptr;
    if (host_.Work().ShownType() == kParametricGraph && !g->YExpr) return nullptr;
    return g;
}

// The line numbers come out in ascending order, which the search for the next graph in Calculate
// depends on.
std::vector<int> TAnalysisCommands::OtherLines() const {
    std::vector<int> others;
    const TGraphListModel& lines = host_.Work().ShownLines();
    const int selected = host_.SelectedGraphLine();
    for (int i = 0; i < lines.Count(); ++i) {
        const TGraphInfo* g = GraphOfLine(i);
        if (i != selected && g && g->Visible) others.push_back(i);
    }
    return others;
}

void TAnalysisCommands::UpdateMenus() {
    const TGraphInfo* g = GraphOfLine(host_.SelectedGraphLine());
    const bool cartesian = g && host_.Work().ShownType() == kCartesianGraph;
    menu_.Calculate1->menuAction()->setEnabled(g != nullptr);
    menu_.Value1->setEnabled(g != nullptr);
    menu_.dydx1->setEnabled(g != nullptr);
    for (QAction* a : {menu_.Zero1, menu_.Minimum1, menu_.Maximum1, menu_.Integral1})
        a->setEnabled(cartesian);
    menu_.Intersection1->setEnabled(cartesian && !OtherLines().empty());
}

// Ignores changes that touch neither the picture nor the graph lists. A hidden table is skipped,
// because TableofValues1Click refreshes it when it is shown again.
void TAnalysisCommands::WorkChanged(uint32_t changes) {
    if ((changes & (wcPicture | wcGraphLists)) == 0) return;
    if (table_ && table_->isVisible()) table_->Refresh();
    if (!tracing_) return;
    const std::vector<TTraceCurve> curves =
        TraceCurves(host_.Work().ShownLines(), host_.Work().ShownType());
    bool found = false;
    for (const TTraceCurve& c : curves) found = found || c == curve_;
    // When the traced curve no longer exists, the cursor moves to the first one left but keeps its
    // parameter: a cursor at x = 2 stays at x = 2.
    if (!found && !curves.empty()) curve_ = curves.front();
    const TGraphInfo* g = curves.empty() ? nullptr : GraphOfLine(curve_.Line);
    // The old point supplies the parameter for the new one, so without it, or without a graph,
    // there is nothing to carry over and the cursor disappears. tracing_ stays set, and a later
    // TraceAt can bring the cursor back.
    if (!g || !trace_) {
        trace_.reset();
        marks_.Cursor.reset();
        return;
    }
    // The picture follows: this runs before the window redraws.
    trace_ = TracePointAt(*g, host_.Work().ShownType(), curve_.Item, trace_->Param,
                          TWork::Language().Degrees);
    marks_.Cursor.reset();
    if (trace_->Defined) marks_.Cursor = TMarkPoint{trace_->X, trace_->Y, g->Color};
    ShowTrace();
}

QString TAnalysisCommands::Title(TCalcCommand command) const {
    switch (command) {
        case TCalcCommand::Value:
            return QStringLiteral("Value");
        case TCalcCommand::Zero:
            return QStringLiteral("Zero");
        case TCalcCommand::Minimum:
            return QStringLiteral("Minimum");
        case TCalcCommand::Maximum:
            return QStringLiteral("Maximum");
        case TCalcCommand::Intersection:
            return QStringLiteral("Intersection");
        case TCalcCommand::Slope:
            return QStringLiteral("dy/dx");
        case TCalcCommand::Integral:
            return QStringLiteral("Integral");
    }
    return {};
}

// Only records the command and clears the previous result; the calculation starts later from
// BoundClicked or AskBounds. Value is never parked here, as it goes straight to the dialog.
void TAnalysisCommands::StartCommand(TCalcCommand command) {
    if (command == TCalcCommand::Value) return AskBounds(command);
    waiting_ = command;
    bounds_.clear();
    marks_.ClearResult();
    ForgetResult();
    const QString what = TakesTwoBounds(command)
                             ? QStringLiteral(
                                   "click the left bound on the graph or drag to the "
                                   "right one; Enter types the bounds, Esc cancels")
                             : QStringLiteral(
                                   "click the point on the graph; Enter types it, Esc "
                                   "cancels");
    host_.ShowStatus(Title(command) + ": " + what);
    // The event filter sees key presses only while the surface has the focus; without this, Enter
    // and Esc would not reach the waiting command.
    surface_->setFocus();
    Redraw();
}

// Runs modally and ends in Calculate or CancelWaiting. Without a usable graph it returns at once
// and leaves a waiting command as it was. The dialog is created on first use and kept for later
// calls.
void TAnalysisCommands::AskBounds(TCalcCommand command) {
    const TGraphInfo* g = GraphOfLine(host_.SelectedGraphLine());
    if (!g) return;
    if (!dialog_) {
        dialog_ = new TCalcBoundsDlg(host_.DialogParent());
        dialog_->HelpHook = [](int context) { ShowHelp(context); };
    }
    const TGraphType type = host_.Work().ShownType();
    const TWindowSettings& w = host_.Work().Window;
    Real a = w.XMin, b = w.XMax;
    if (!TakesTwoBounds(command)) {
        // A point command proposes the trace cursor's place if there is one. A range command
        // proposes the window's edges, with the left one replaced by a bound already clicked: in a
        // window from -10 to 10, a click at 3 proposes 3 and 10.
        a = trace_ ? trace_->Param : StartParam(type, w);
    } else if (!bounds_.empty()) {
        a = bounds_.front();
    }
    QStringList names;
    const std::vector<int> others = OtherLines();
    if (command == TCalcCommand::Intersection)
        for (int line : others)
            names << QStringLiteral("Y%1: %2").arg(line + 1).arg(
                Text(host_.Work().ShownLines().Text(line)));
    dialog_->Prepare(Title(command), TakesTwoBounds(command),
                     type == kCartesianGraph ? QStringLiteral("x") : QStringLiteral("t"), a, b,
                     names, 0);
    if (dialog_->exec() != QDialog::Accepted) return CancelWaiting();
    const int other = names.isEmpty() ? -1 : others[static_cast<size_t>(dialog_->Other())];
    Calculate(command, dialog_->A(), dialog_->B(), other);
}

// The waiting state, old marks and old read-out are dropped before anything can fail, so a failed
// command leaves neither a pending command nor a stale result. Point commands use a alone; range
// commands accept a and b in either order for the shading and the status text.
bool TAnalysisCommands::Calculate(TCalcCommand command, Real a, Real b, int other) {
    waiting_.reset();
    bounds_.clear();
    marks_.ClearResult();
    ForgetResult();
    const int line = host_.SelectedGraphLine();
    const TGraphInfo* g = GraphOfLine(line);
    const TGraphType type = host_.Work().ShownType();
    if (!g || (CartesianOnly(command) && type != kCartesianGraph)) {
        // The marks were cleared above, so even this silent refusal has to redraw to take them off
        // the picture.
        Redraw();
        return false;
    }
    // A graph can stand for several curves; the traced one is used if it belongs to the selected
    // line, otherwise the first.
    const int32_t item = tracing_ && curve_.Line == line ? curve_.Item : 1;
    if (type != kCartesianGraph) {
        TCurveFunction fx(*g->Expr, VariableT(), item);
        std::optional<TCurveFunction> fy;
        if (type == kParametricGraph) fy.emplace(*g->YExpr, VariableT(), item);
        const TCurvePoint p = type == kParametricGraph
                                  ? ParametricPointAt(fx, *fy, a)
                                  : PolarPointAt(fx, a, TWork::Language().Degrees);
        // Fail returns nothing, so the comma operator reports the error first and then yields
        // false as the result.
        if (!p.Ok) return Fail(Text(p.Message)), false;
        QString text = "t=" + Number(a);
        if (command == TCalcCommand::Value) {
            text += " x=" + Number(p.X) + " y=" + Number(p.Y);
        } else {
            // A point can exist without having slopes, so Value succeeds in places where dy/dx
            // ends with a message.
            if (!p.HasSlopes) return Fail(Text(p.SlopeMessage)), false;
            text += " dx/dt=" + Number(p.DxDt) + " dy/dt=" + Number(p.DyDt);
            text += p.HasDyDx ? " dy/dx=" + Number(p.DyDx) : QStringLiteral(" (vertical tangent)");
        }
        marks_.Points.push_back(TMarkPoint{p.X, p.Y, g->Color});
        ShowResult(command, "at " + Text(AtText('t', a)), text, *g);
        return true;
    }
    TCurveFunction f(*g->Expr, VariableX(), item);
    std::optional<TCurveFunction> second;
    QString with;  // names the other graph of an intersection, which clicks choose silently
    if (command == TCalcCommand::Intersection) {
        const std::vector<int> others = OtherLines();
        if (other < 0 && !others.empty()) {
            // The next visible graph after the selected one, round the list.
            other = others.front();
            for (int o : others)
                if (o > line) {
                    other = o;
                    break;
                }
        }
        if (const TGraphInfo* h = GraphOfLine(other)) {
            second.emplace(*h->Expr, VariableX());
            with = QStringLiteral("with Y%1 ").arg(other + 1);
        }
    }
    // second stays empty when no other graph was found, and the calculation then receives a null
    // pointer in its place.
    const TAnalysisResult r = CalculateOnCurve(command, f, second ? &*second : nullptr, a, b);
    if (!r.Ok) return Fail(Text(r.Message)), false;
    QString text;
    if (command == TCalcCommand::Integral) {
        text = "integral=" + Number(r.Value);
        const Real lo = std::fmin(a, b), hi = std::fmax(a, b);
        TCurveFunction shade(*g->Expr, VariableX(), item);
        for (int k = 0; k <= kAreaSamples; ++k) {
            // The bounds are sorted, so the shading runs left to right. From 0 to 2, k = 100 gives
            // x = 0.5; the last of the 401 samples takes hi itself, so rounding cannot leave the
            // area short of the bound.
            const Real x = k == kAreaSamples ? hi : lo + (hi - lo) * k / kAreaSamples;
            const TSample s = shade.At(x);
            // Undefined samples add no point, so Area may hold fewer than 401.
            if (s.Defined) marks_.Area.push_back(TMarkPoint{x, s.Y, g->Color});
        }
        marks_.AreaColor = g->Color;
    } else {
        text = "x=" + Number(r.X) + " y=" + Number(r.Y);
        if (command == TCalcCommand::Slope) text += " dy/dx=" + Number(r.Value);
        marks_.Points.push_back(TMarkPoint{r.X, r.Y, g->Color});
    }
    const QString where = TakesTwoBounds(command)
                              ? with + Text(BetweenText(std::fmin(a, b), std::fmax(a, b)))
                              : "at " + Text(AtText('x', a));
    ShowResult(command, where, text, *g);
    return true;
}

// marked_ is filled before the redraw, so that a validity check made while painting compares with
// this result and not an earlier one. resultText_ keeps the exact read-out for ForgetResult to
// recognise.
void TAnalysisCommands::ShowResult(TCalcCommand command, const QString& where, const QString& text,
                                   const TGraphInfo& graph) {
    marked_.Graph = &graph;
    marked_.Expr = graph.Expr.get();
    MarkWindow();
    resultText_ = text;
    host_.ShowCoordinates(text);
    host_.ShowStatus(Title(command) + " " + where + ": " + text);
    Redraw();
}

// The redraw precedes the hook because the default hook opens an error box, and the picture should
// already be without the old marks by then.
void TAnalysisCommands::Fail(const QString& message) {
    resultText_.clear();
    host_.ShowStatus(message);
    Redraw();
    if (ErrorHook) ErrorHook(message);
}

void TAnalysisCommands::ForgetResult() {
    // The result's number goes with its mark, unless the read-out shows something newer.
    if (!resultText_.isEmpty() && host_.ShownCoordinates() == resultText_)
        host_.ShowCoordinates({});
    resultText_.clear();
}

void TAnalysisCommands::MarkWindow() {
    const TWindowSettings& w = host_.Work().Window;
    marked_.XMin = w.XMin;
    marked_.XMax = w.XMax;
    marked_.YMin = w.YMin;
    marked_.YMax = w.YMax;
    marked_.Type = host_.Work().ShownType();
}

// Outside a pending command, the marks hold only while window, graph type, graph and expression
// are all the ones recorded in marked_.
bool TAnalysisCommands::MarksStillValid(const TWindowSettings& s) const {
    if (s.XMin != marked_.XMin || s.XMax != marked_.XMax || s.YMin != marked_.YMin ||
        s.YMax != marked_.YMax || host_.Work().ShownType() != marked_.Type)
        return waiting_.has_value();  // bounds being chosen belong to the window they were made in
    if (waiting_) return true;
    const TGraphListModel& lines = host_.Work().ShownLines();
    for (int i = 0; i < lines.Count(); ++i) {
        const TGraphInfo* g = lines.Graph(i);
        // The recorded graph is only compared by address until it turns up in the shown list, so a
        // pointer to a removed graph is never followed. A replaced expression or a hidden graph
        // ends the marks as well.
        if (g == marked_.Graph) return g->Visible && g->Expr.get() == marked_.Expr;
    }
    return false;
}

void TAnalysisCommands::TableofValues1Click() {
    if (!table_) {
        table_ = new TTableOfValuesDlg(host_.DialogParent());
        table_->HelpHook = [](int context) { ShowHelp(context); };
        table_->OnListsStored = [this] { host_.UpdateMenus(); };
        // Reads the graphs afresh on each call and always from the Cartesian list, whatever type
        // is shown. Names follow the line, not the column: with the second line hidden, the
        // columns are named after Y1 and Y3.
        table_->ColumnsHook = [this] {
            TValueTable t;
            const TGraphLineList& lines = host_.Work().Lines(kCartesianGraph);
            for (size_t i = 0; i < lines.size(); ++i) {
                const TGraphInfo* g = lines[i].Info.get();
                if (g && g->Visible && g->Expr)
                    AddColumns(t, g->Expr.get(), std::string(1, 'Y').append(std::to_string(i + 1)));
            }
            return t.Columns;
        };
    }
    table_->ShowAndRefresh();
}

void TAnalysisCommands::Redraw() {
    host_.RedrawGraph();
}

// Removes the chosen bounds but not a finished result, so cancelling the Value dialog leaves an
// earlier result's marks in place.
void TAnalysisCommands::CancelWaiting() {
    waiting_.reset();
    bounds_.clear();
    marks_.Bounds.clear();
    host_.ShowStatus(QString());
    Redraw();
}

// Must be called with a command waiting. The command is copied first because Calculate resets
// waiting_, and the first bound is passed by value, so clearing bounds_ there does no harm.
void TAnalysisCommands::BoundClicked(Real x) {
    const TCalcCommand c = *waiting_;
    if (!TakesTwoBounds(c)) {
        Calculate(c, x, x);
        return;
    }
    if (bounds_.empty()) {
        bounds_.push_back(x);
        marks_.Bounds = bounds_;
        MarkWindow();
        host_.ShowStatus(Title(c) + ": click the right bound; Enter types the bounds, Esc cancels");
        Redraw();
        return;
    }
    Calculate(c, bounds_.front(), x);
}

bool TAnalysisCommands::MouseEvent(QEvent* event) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint pos = mouse->position().toPoint();
    const TGraphMapping map = host_.Mapping();
    if (waiting_) {
        if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
            surface_->setFocus();
            const bool first = bounds_.empty();
            BoundClicked(NiceXAtPixel(map, pos.x()));
            // Set only if this press gave the first of two bounds. After a point command or a
            // second bound, waiting_ is already empty, and the release must not count as another
            // bound.
            pressX_ = first && waiting_ ? pos.x() : -1;
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
            // With a press at pixel 100, a release at 103 is still a click and the second bound
            // stays open; a release at 104 supplies it.
            const bool drag = pressX_ >= 0 && std::abs(pos.x() - pressX_) > kDragPixels;
            pressX_ = -1;
            if (drag && waiting_) BoundClicked(NiceXAtPixel(map, pos.x()));
            return true;
        }
        return false;  // moves keep the read-out of the mouse
    }
    if (!tracing_ || toolbar_->MouseMode() != TMouseMode::Trace) return false;
    if (event->type() == QEvent::MouseButtonPress && mouse->button() != Qt::LeftButton)
        return false;  // the popup menu
    if (event->type() == QEvent::MouseButtonPress) surface_->setFocus();
    const TGraphInfo* g = GraphOfLine(curve_.Line);
    // Moves set the cursor too, whether or not a button is down, since only the event type is
    // tested. A release is consumed without moving it.
    if (g && event->type() != QEvent::MouseButtonRelease)
        TraceAt(ParamAtPixel(*g, host_.Work().ShownType(), curve_.Item,
                             host_.Work().PictureSettings(), map, pos.x(), pos.y()));
    return true;
}

bool TAnalysisCommands::WaitingKey(int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        AskBounds(*waiting_);
        return true;
    }
    if (key == Qt::Key_Escape) {
        CancelWaiting();
        return true;
    }
    return false;
}

// Returning true keeps the event from the surface. A waiting command takes precedence over
// tracing, so digits typed while bounds are awaited never start a trace jump.
bool TAnalysisCommands::eventFilter(QObject* watched, QEvent* event) {
    if (watched != surface_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            return MouseEvent(event);
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (waiting_) return WaitingKey(key->key());
            if (tracing_ && toolbar_->MouseMode() == TMouseMode::Trace)
                return TraceKey(key->key(), key->text());
            return false;
        }
        default:
            return false;
    }
}
