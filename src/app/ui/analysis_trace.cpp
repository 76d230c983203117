// The Trace tool of TAnalysisCommands: a cursor on one curve, stepped by the arrow keys and sent
// to a typed value; apart from the Calculate commands, which share only the marks with it.
#include <QWidget>

#include "analysis_commands.h"
#include "command_host.h"
#include "constant_expression.h"
#include "errors.h"
#include "work.h"

bool TAnalysisCommands::Tracing() const {
    return tracing_;
}

// tracing_ is set first because TraceAt does nothing without it. It stays set even when there is
// no curve, so the tool counts as active although no cursor is shown.
void TAnalysisCommands::StartTrace() {
    tracing_ = true;
    typed_.clear();
    const std::vector<TTraceCurve> curves =
        TraceCurves(host_.Work().ShownLines(), host_.Work().ShownType());
    if (curves.empty()) {
        trace_.reset();
        marks_.Cursor.reset();
        host_.ShowStatus(QStringLiteral("Trace: there is no visible graph to trace"));
        Redraw();
        return;
    }
    curve_ = curves.front();
    // Starts on the first curve of the selected line; if that line has none, the first curve of
    // the whole list remains chosen.
    for (const TTraceCurve& c : curves)
        if (c.Line == host_.SelectedGraphLine()) {
            curve_ = c;
            break;
        }
    host_.ShowStatus(QStringLiteral(
        "Trace: Left and Right move, Up and Down change the graph, a typed number jumps there"));
    surface_->setFocus();
    TraceAt(StartParam(host_.Work().ShownType(), host_.Work().Window));
}

void TAnalysisCommands::StopTrace() {
    tracing_ = false;
    trace_.reset();
    typed_.clear();
    marks_.Cursor.reset();
    Redraw();
}

// The point is stored even where the curve is undefined: only the cursor mark vanishes, and the
// arrow keys can step on from trace_->Param across the gap.
void TAnalysisCommands::TraceAt(Real param) {
    const TGraphInfo* g = GraphOfLine(curve_.Line);
    if (!tracing_ || !g) return;
    trace_ =
        TracePointAt(*g, host_.Work().ShownType(), curve_.Item, param, TWork::Language().Degrees);
    marks_.Cursor.reset();
    if (trace_->Defined) marks_.Cursor = TMarkPoint{trace_->X, trace_->Y, g->Color};
    ShowTrace();
    Redraw();
}

void TAnalysisCommands::ShowTrace() {
    if (!trace_) return;
    QString name = QStringLiteral("Y%1").arg(curve_.Line + 1);
    const TGraphInfo* g = GraphOfLine(curve_.Line);
    if (g && g->CurveCount() > 1) name += QStringLiteral("[%1]").arg(curve_.Item);
    host_.ShowCoordinates(name + " " +
                          QString::fromStdString(TraceText(*trace_, host_.Work().ShownType())));
}

// Returns true for keys it uses up, including arrows pressed while there is no point to move from.
bool TAnalysisCommands::TraceKey(int key, const QString& text) {
    const TGraphType type = host_.Work().ShownType();
    const QString variable = type == kCartesianGraph ? QStringLiteral("x") : QStringLiteral("t");
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (trace_)
                TraceAt(StepParam(type, host_.Work().Window, host_.Mapping(), trace_->Param,
                                  key == Qt::Key_Left ? -1 : 1));
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const std::vector<TTraceCurve> curves = TraceCurves(host_.Work().ShownLines(), type);
            if (curves.empty() || !trace_) return true;
            size_t k = 0;
            while (k < curves.size() && !(curves[k] == curve_)) ++k;
            if (k == curves.size()) k = 0;
            const size_t n = curves.size();
            // Wraps at both ends. With three curves, Up from index 0 gives (0 + 2) % 3 = 2 and
            // Down from 2 gives 0. Adding n - 1 avoids subtracting from an unsigned index.
            curve_ = curves[(k + (key == Qt::Key_Up ? n - 1 : 1)) % n];
            TraceAt(trace_->Param);
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            if (typed_.isEmpty()) return true;
            const TConstantValue v = EvaluateConstant(typed_.toStdString(), TWork::Language());
            // Anything but a single error-free value is refused with a message, and typed_ is kept
            // so that the entry can be corrected.
            if (!v.Parsed() || v.First.Code != ecNone || !v.Single()) {
                host_.ShowStatus("Trace: " +
                                 (v.Parsed() ? QString::fromStdString(ErrorMessage(v.First.Code))
                                             : QString::fromStdString(v.ErrorText)));
                return true;
            }
            typed_.clear();
            host_.ShowStatus(QString());
            TraceAt(v.First.Value);
            return true;
        }
        // Abandons the typed entry only; the tool and its cursor stay.
        case Qt::Key_Escape:
            typed_.clear();
            host_.ShowStatus(QString());
            return true;
        case Qt::Key_Backspace:
            typed_.chop(1);
            host_.ShowStatus("Trace: go to " + variable + " = " + typed_);
            return true;
        default:
            break;
    }
    // Whatever can be part of a number or an expression starts or continues the jump.
    if (text.size() == 1 && text[0].isPrint() && text[0] != QLatin1Char(' ')) {
        // Letters are accepted as well as digits, since the text is not judged until Enter
        // evaluates it.
        typed_ += text;
        host_.ShowStatus("Trace: go to " + variable + " = " + typed_);
        return true;
    }
    return false;
}
