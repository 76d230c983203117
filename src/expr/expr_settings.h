// The angle mode and the number of decimals: process-wide state of the expression language,
// restated by every ParseExpression call and written by the Preferences dialog.
#pragma once

#include <cstdint>

struct ExprSettings {
    bool Degrees = false;
    int32_t Decimals = -1;
};

// Read at evaluation time: changing it changes the values of trees that already exist.
extern bool Degrees;
// -1: as many decimals as needed (the general format); 0 or more: that many decimals.
extern int16_t Decimals;

ExprSettings CurrentExprSettings();
void ApplyExprSettings(const ExprSettings& settings);
