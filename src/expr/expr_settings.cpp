// The process-wide angle mode and number of decimals.
#include "expr_settings.h"

bool Degrees = false;
int16_t Decimals = -1;

ExprSettings CurrentExprSettings() {
    return ExprSettings{Degrees, Decimals};
}

void ApplyExprSettings(const ExprSettings& settings) {
    Degrees = settings.Degrees;
    Decimals = static_cast<int16_t>(settings.Decimals);
}
