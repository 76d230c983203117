// The user's own preferences and their effect on the view.
#include "desktop_preferences.h"

#include <QFontMetrics>
#include <QSettings>

#include "graph_font.h"
#include "graph_frame.h"
#include "settings_store.h"
#include "tick_label.h"
#include "tick_spacing.h"

// The store is opened only for this read and closed at the end of the constructor. SetValues opens
// its own to write.
TDesktopPreferences::TDesktopPreferences() {
    QSettings store(kSettingsOrganization, kSettingsApplication);
    values_ = LoadUserPreferences(store);
}

void TDesktopPreferences::SetValues(const TUserPreferences& values) {
    values_ = values;
    QSettings store(kSettingsOrganization, kSettingsApplication);
    SaveUserPreferences(store, values_);
}

// Changes only XScl and YScl, and nothing at all while automatic spacing is off. Labels are
// measured in pixels as formatted text in the graph font.
void TDesktopPreferences::AdjustSpacings(TWindowSettings& s, int width, int height) const {
    if (!values_.AutoTickSpacing) return;
    const QFontMetrics metrics(GraphFont());
    const TLabelWidth labelWidth = [&metrics](Real value) {
        return static_cast<int32_t>(
            metrics.horizontalAdvance(QString::fromStdString(FormatTickLabel(value))));
    };
    // With tick labels off, LabelEvery counts as 1, so a stored 5 has no say in the spacing.
    const TTickSpacings chosen =
        AutoTickSpacings(s.XMin, s.XMax, s.YMin, s.YMax, width, height,
                         s.LabelTicks ? s.LabelEvery : uint16_t(1), labelWidth, {s.XScl, s.YScl});
    s.XScl = chosen.XScl;
    s.YScl = chosen.YScl;
}

// The flag is set only when a text is returned, so pictures drawn with automatic spacing on don't
// use up the notice.
QString TDesktopPreferences::TickNotice(const TWindowSettings& s, int width, int height) {
    if (noticeGiven_ || values_.AutoTickSpacing || !TicksLeftOut(s, width, height).Any())
        return QString();
    noticeGiven_ = true;
    return QStringLiteral(
        "Tick marks too close together to tell apart are left out; Automatic tick spacing in "
        "Options > Preferences keeps them readable");
}
