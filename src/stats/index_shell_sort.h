// The ascending shell sort of the median-median fit. It carries an index array along, and its
// exact steps fix where equal values end up, so the summary points never depend on another sort.
#pragma once

#include <cstdint>

#include "huge_array.h"

// Sorts x[1..n] ascending and applies the same moves to index[1..n].
void IndexShellSort(THugeKxRealArray& x, THugeLongintArray& index, int32_t n);
