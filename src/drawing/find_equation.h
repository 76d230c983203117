// Find Equation: the Cartesian graph y = mx + b of a drawn line, as the text entered into the
// graph list.
#pragma once

#include <functional>
#include <string>

#include "drawing_objects.h"
#include "real.h"

inline constexpr const char* kVerticalLineMessage = "No equation for a vertical line";

// The equation through (x1, y1) and (x2, y2): "x" when the slope m is 1, else m in the general
// format followed by "x"; then " + " and b in the general format unless b is 0 (so 0.5x,
// x + 1, 0.5x + -2). False for a vertical line (x1 = x2), with text left alone.
bool LineEquationText(Real x1, Real y1, Real x2, Real y2, std::string& text);

// Goes through the selected lines bottom first: a line shown with one graph type only moves
// to Cartesian graphs, then its equation goes to graph(). Stops at the first vertical line and
// returns false there; the lines before it have been graphed.
bool FindEquations(const TDrawingObjects& objects,
                   const std::function<void(const std::string&)>& graph);
