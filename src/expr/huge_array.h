// Fixed-size, zero-filled arrays indexed from 1 to count, used by the regression engine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "real.h"

// One zero-filled block of count elements, fixed at construction and released with the object.
template <typename T>
class THugeMemoryAllocator {
  public:
    explicit THugeMemoryAllocator(size_t count) : items_(count) {}
    size_t Count() const { return items_.size(); }
    T& operator[](size_t i) { return items_[i - 1]; }
    const T& operator[](size_t i) const { return items_[i - 1]; }

  private:
    std::vector<T> items_;
};

using THugeKxRealArray = THugeMemoryAllocator<Real>;
using THugeLongintArray = THugeMemoryAllocator<int32_t>;
