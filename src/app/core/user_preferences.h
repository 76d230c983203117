// Preferences kept per user in the settings store ("Preferences" group) rather than in status
// files: how this desktop draws and steps the graph, not part of anyone's work.
#pragma once

class QSettings;

struct TUserPreferences {
    bool SmoothCurves = false;     // antialiased pictures on screen, in copies, prints, exports
    bool AutoTickSpacing = false;  // zoom, scroll and automatic windows choose the spacings
};

// Values that are missing or not a yes/no read as the defaults.
TUserPreferences LoadUserPreferences(QSettings& settings);
void SaveUserPreferences(QSettings& settings, const TUserPreferences& preferences);
