// Number text is always read and written with a full stop, whatever the user's locale says
// (a Qt application switches the C library to the system locale at start-up).
#pragma once

#include <locale.h>

inline locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
}

// Switches this thread to the C locale for the lifetime of the object.
class ScopedCLocale {
  public:
    ScopedCLocale() : previous_(uselocale(CLocale())) {}
    ~ScopedCLocale() { uselocale(previous_); }
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

  private:
    locale_t previous_;
};
