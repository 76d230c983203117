// The names of the per-user settings store, whatever names the application object was given.
#pragma once

inline constexpr char kSettingsOrganization[] = "Velnoria";
inline constexpr char kSettingsApplication[] = "Quorvane";
