// The preferences the dialog edits and what taking them over does, without widgets: the polar
// T range follows a change of the angle unit, and the expression language gets the new settings.
#pragma once

#include "window_settings.h"

struct TPreferences {
    bool DotGraphs = false;
    bool ShowToolbar = true;
    bool Degrees = false;
    int Decimals = -1;  // -1: as many as needed ("Float"), else 0..19
    // Kept per user rather than in status files; the owner stores them.
    bool SmoothCurves = false;     // antialiased pictures
    bool AutoTickSpacing = false;  // zooming and scrolling choose the tick spacings
};

// The polar range in the new unit; the parametric range and the angular spacing stay.
void ConvertPolarRange(TWindowSettings& settings, bool fromDegrees, bool toDegrees);

// Takes over chosen preferences: converts the polar range if the unit changed from previous,
// writes Degrees and Decimals into the expression language and DotGraphs into the settings.
// The toolbar and parsing the graphs again are the owner's.
void ApplyPreferences(const TPreferences& previous, const TPreferences& chosen,
                      TWindowSettings& settings);
