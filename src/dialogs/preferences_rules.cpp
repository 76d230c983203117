// Taking over the preferences.
#include "preferences_rules.h"

#include "expr_settings.h"

// Carries accepted preferences into the window settings and the expression language, scaling the
// polar T range when the unit changes: going to degrees, a ThetaMax of pi becomes 180.
void ConvertPolarRange(TWindowSettings& s, bool fromDegrees, bool toDegrees) {
    if (fromDegrees == toDegrees) return;
    const Real factor = toDegrees ? 180 / kPi : kPi / 180;
    s.ThetaMin *= factor;
    s.ThetaMax *= factor;
    s.ThetaStep *= factor;
}

void ApplyPreferences(const TPreferences& previous, const TPreferences& chosen,
                      TWindowSettings& settings) {
    ConvertPolarRange(settings, previous.Degrees, chosen.Degrees);
    // A negative number of decimals is passed on as -1, so -3 and -1 have the same effect.
    ApplyExprSettings({chosen.Degrees, chosen.Decimals < 0 ? -1 : chosen.Decimals});
    settings.AnglesInDegrees = chosen.Degrees;
    settings.DotGraphs = chosen.DotGraphs;
}
