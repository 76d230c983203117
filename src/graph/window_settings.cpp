// The invariants of the window settings.
#include "window_settings.h"

#include <cmath>

// The first failing rule sets the message and ends the chain; on success the message keeps its old
// content.
bool CheckWindowSettings(const TWindowSettings& s, std::string& message) {
    // Written as negations so that a NaN, which compares false, is refused too.
    if (!(s.XMin < s.XMax)) {
        message = "XMin must be less than XMax";
    } else if (!(s.YMin < s.YMax)) {
        message = "YMin must be less than YMax";
    } else if (!ExtentIsFinite(s.XMin, s.XMax)) {
        // An infinite bound passes the ordering test above and is caught here: -10 and infinity
        // give an infinite extent.
        message = "XMax - XMin is not a finite number";
    } else if (!ExtentIsFinite(s.YMin, s.YMax)) {
        message = "YMax - YMin is not a finite number";
    } else if (!(s.XScl > 0)) {
        message = "XScl must be greater than zero";
    } else if (!(s.YScl > 0)) {
        message = "YScl must be greater than zero";
    } else if (!(s.RadScl > 0)) {
        message = "RadScl must be greater than zero";
    } else if (!(s.AngScl > 0)) {
        message = "AngScl must be greater than zero";
    } else if (s.LabelEvery < 1) {
        // The field is unsigned, so 0 is the one value refused.
        message = "LabelEvery must be at least 1";
    } else if (s.TStep == 0 || s.TStep != s.TStep) {
        // Only a NaN differs from itself, hence the second test. Negative steps pass.
        message = "TStep must not be zero";
    } else if (!(s.TMax >= s.TMin)) {
        // Equal bounds are accepted.
        message = "TMax must not be less than TMin";
    } else if (s.ThetaStep == 0 || s.ThetaStep != s.ThetaStep) {
        message = "ThetaStep must not be zero";
    } else if (!(s.ThetaMax >= s.ThetaMin)) {
        message = "ThetaMax must not be less than ThetaMin";
    } else {
        return true;
    }
    return false;
}

// An overflowing difference gives infinity and infinity minus infinity gives NaN; both answer
// false.
bool ExtentIsFinite(Real min, Real max) {
    return std::isfinite(max - min);
}
