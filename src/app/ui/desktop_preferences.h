// TDesktopPreferences: the user's own preferences (Smooth curves, Automatic tick spacing), read
// from and written to the per-user settings store, and what they do to the graph view: the tick
// spacings after zooming and scrolling, and the one notice when ticks are left out as too dense.
#pragma once

#include <QString>

#include "user_preferences.h"
#include "window_settings.h"

class TDesktopPreferences {
  public:
    // Reads the store.
    TDesktopPreferences();

    const TUserPreferences& Values() const { return values_; }
    // Takes the values over and writes them to the store.
    void SetValues(const TUserPreferences& values);

    // With automatic tick spacing on: XScl and YScl for the window on a width x height view, as
    // 1, 2 or 5 times a power of ten, ticks 40 to 100 pixels apart, x labels uncrowded.
    void AdjustSpacings(TWindowSettings& settings, int width, int height) const;

    // The status-line text the first time a picture leaves its ticks out as too dense (only
    // with automatic tick spacing off); empty every other time.
    QString TickNotice(const TWindowSettings& settings, int width, int height);

  private:
    TUserPreferences values_;
    bool noticeGiven_ = false;
};
