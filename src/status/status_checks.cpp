// Checks shared by the writer and the reader of status files.
#include "status_checks.h"

#include <cmath>

#include "drawing_sections.h"
#include "live_data_lists.h"
#include "status_scatter_plots.h"

// Runs the checks on a status in a fixed order and stops at the first failure, with the reason
// left in message as a phrase for the caller to embed in its own error. EncodeStatus and
// DecodeStatus both go through it, so saving and opening apply the same conditions.
bool CheckStatus(const TStatus& status, std::string& message) {
    const TWindowSettings& w = status.Window;
    // A NaN makes ordered comparisons false, so non-finite values are turned away before
    // CheckWindowSettings compares anything.
    for (Real r : {w.XMin, w.YMin, w.XMax, w.YMax, w.XScl, w.YScl, w.RadScl, w.AngScl, w.TMin,
                   w.TMax, w.TStep, w.ThetaMin, w.ThetaMax, w.ThetaStep}) {
        if (!std::isfinite(r)) {
            message = "a window setting or T-value is not a finite number";
            return false;
        }
    }
    if (!CheckWindowSettings(w, message)) return false;
    if (w.GraphType >= kGraphTypeCount) {
        message = "the graph type " + std::to_string(w.GraphType) + " is unknown";
        return false;
    }
    if (status.Expr.Decimals < -1 || status.Expr.Decimals > 19) {
        message =
            "the number of decimals " + std::to_string(status.Expr.Decimals) + " is outside -1..19";
        return false;
    }
    if (!CheckDrawings(status.TextBoxes, status.Lines, message)) return false;
    if (!CheckListNamesReplaceable(status.Lists, message)) return false;
    return CheckScatterPlots(status, message);
}
