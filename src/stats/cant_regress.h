// The refusal of a fit that cannot be made from the given records, with the help context that
// the message box offers.
#pragma once

#include <stdexcept>
#include <string>

inline constexpr char kMedianMedianTooFew[] =
    "The data must have at least three data points to calculate a median-median line";
inline constexpr int kRegressionHelpContext = 14;

class ECantRegress : public std::runtime_error {
  public:
    ECantRegress(const std::string& message, int helpContext)
        : std::runtime_error(message), helpContext_(helpContext) {}
    int HelpContext() const { return helpContext_; }

  private:
    int helpContext_;
};
