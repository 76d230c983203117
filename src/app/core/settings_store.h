// The names of the per-user settings store, whatever names the application object was given.
// One definition for every QSettings the program opens, so that all of them reach one store.
#pragma once

inline constexpr char kSettingsOrganization[] = "Velnoria";
inline constexpr char kSettingsApplication[] = "Quorvane";
