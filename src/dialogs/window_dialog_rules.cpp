// Rules of the window settings dialog.
#include "window_dialog_rules.h"

namespace {

TWindowRefusal Refuse(TWindowField field, std::string message) {
    return TWindowRefusal{field, std::move(message)};
}

std::string SpacingMessage(const char* what) {
    return std::string("The ") + what + " spacing must be greater than zero";
}

}  // namespace

// The first failing check wins, so the order here decides which field and message the user sees. A
// default refusal, which converts to false, means that no check failed.
TWindowRefusal CheckWindowDialogValues(const TWindowSettings& v) {
    // Negated instead of written as >=, so that a NaN bound is refused along with equal and
    // reversed ones: a comparison with NaN is false.
    if (!(v.XMin < v.XMax))
        return Refuse(TWindowField::XMin,
                      "The left boundry of the window must be less than the right");
    if (!(v.YMin < v.YMax))
        return Refuse(TWindowField::YMin,
                      "The bottom boundry of the window must be less than the top");
    // Each bound may be a number while their difference is beyond the largest one; such a
    // window cannot be mapped to the screen.
    if (!ExtentIsFinite(v.XMin, v.XMax))
        return Refuse(TWindowField::XMin,
                      "The left and right boundaries of the window are too far apart");
    if (!ExtentIsFinite(v.YMin, v.YMax))
        return Refuse(TWindowField::YMin,
                      "The bottom and top boundaries of the window are too far apart");
    // Bounds have to hold even for a picture without axes and grid; the spacings matter only past
    // this point.
    if (!v.ShowAxes && !v.ShowGrid) return {};
    if (!(v.XScl > 0)) return Refuse(TWindowField::XScl, SpacingMessage("X axis/grid"));
    if (!(v.YScl > 0)) return Refuse(TWindowField::YScl, SpacingMessage("Y axis/grid"));
    if (!(v.RadScl > 0)) return Refuse(TWindowField::RadScl, SpacingMessage("radial axis/grid"));
    if (!(v.AngScl > 0)) return Refuse(TWindowField::AngScl, SpacingMessage("angular grid"));
    return {};
}

// The same factor serves both ways: 90 degrees become 90 * pi / 180 = pi / 2, and pi / 2 turns
// back into 90.
Real ConvertAngle(Real value, bool toDegrees) {
    return toDegrees ? value * 180 / kPi : value * kPi / 180;
}
