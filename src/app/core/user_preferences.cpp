// The per-user preferences in the settings store.
#include "user_preferences.h"

#include <QSettings>

namespace {

// The slash puts the key in the "Preferences" group. Loading and saving share these constants, and
// a renamed key would make values stored under the old name read as defaults.
constexpr char kSmoothCurves[] = "Preferences/SmoothCurves";
constexpr char kAutoTickSpacing[] = "Preferences/AutoTickSpacing";

// "true"/"false" as written; anything else (a hand-edited file) is the default.
bool ReadFlag(QSettings& settings, const char* key, bool fallback) {
    // A missing key yields an invalid QVariant, whose text is empty, so it passes both comparisons
    // below and ends at fallback.
    const QVariant value = settings.value(QLatin1String(key));
    // A store may hand back a real bool or, as INI files do, its text; both are accepted.
    if (value.typeId() == QMetaType::Bool) return value.toBool();
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true")) return true;
    if (text == QLatin1String("false")) return false;
    return fallback;
}

}  // namespace

TUserPreferences LoadUserPreferences(QSettings& settings) {
    // The defaults come from the struct's own initialisers, so they are stated in one place.
    const TUserPreferences defaults;
    TUserPreferences p;
    p.SmoothCurves = ReadFlag(settings, kSmoothCurves, defaults.SmoothCurves);
    p.AutoTickSpacing = ReadFlag(settings, kAutoTickSpacing, defaults.AutoTickSpacing);
    return p;
}

void SaveUserPreferences(QSettings& settings, const TUserPreferences& p) {
    settings.setValue(QLatin1String(kSmoothCurves), p.SmoothCurves);
    settings.setValue(QLatin1String(kAutoTickSpacing), p.AutoTickSpacing);
}
