// Equations of drawn lines.
#include "find_equation.h"

#include "format_number.h"

// Turns the two world points of a drawn line into slope-intercept text and hands the text of each
// selected line to a callback, passing over selected text boxes.
bool LineEquationText(Real x1, Real y1, Real x2, Real y2, std::string& text) {
    if (x1 == x2) return false;
    const Real m = (y1 - y2) / (x1 - x2);
    // For (0, 1) and (2, 5), m = -4 / -2 = 2 and b = 1 - 0 * 2 = 1.
    const Real b = y1 - x1 * m;
    text = m == 1 ? std::string("x") : FormatGeneral(m) + "x";
    if (b != 0) text += " + " + FormatGeneral(b);
    return true;
}

bool FindEquations(const TDrawingObjects& objects,
                   const std::function<void(const std::string&)>& graph) {
    for (TMovableLabel* object : objects.SelectedObjects()) {
        TDrawingLine* line = AsLine(object);
        if (!line) continue;
        if (line->GraphTypes != kAllGraphTypes) line->GraphTypes = kCartesianGraph;
        std::string text;
        if (!LineEquationText(line->WorldX1, line->WorldY1, line->WorldX2, line->WorldY2, text))
            return false;
        graph(text);
    }
    return true;
}
