// Rules of the window settings dialog that need no widgets: the checks made when OK is pressed,
// the conversion of the angular spacing between degrees and radians, and which spacings are kept.
#pragma once

#include <string>

#include "real.h"
#include "window_settings.h"

// The fields of the window settings dialog that a refusal can point at.
enum class TWindowField { None, XMin, XMax, YMin, YMax, XScl, YScl, RadScl, AngScl };

struct TWindowRefusal {
    TWindowField Field = TWindowField::None;
    std::string Message;
    explicit operator bool() const { return Field != TWindowField::None; }
};

// The checks after every field holds a number: bounds first (in order, and close enough for
// their difference to be a number); the four spacings only when the axes or the grid are shown.
// Reads XMin..AngScl, ShowAxes and ShowGrid.
TWindowRefusal CheckWindowDialogValues(const TWindowSettings& values);

// The angular spacing converted when the unit switches (to degrees: times 180 / pi).
Real ConvertAngle(Real value, bool toDegrees);

// A spacing the dialog takes back. With axes and grid both hidden a spacing of zero or below is
// accepted by the checks; it is not stored, so that the spacings stay above zero for the moment
// the axes or the grid are switched on elsewhere.
inline Real AcceptedSpacing(Real entered, Real previous) {
    return entered > 0 ? entered : previous;
}
