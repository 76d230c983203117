// Counting points per pixel with a small open-addressing table.
#include "point_groups.h"

#include <algorithm>

namespace {

// A table at most half full keeps probe runs short.
constexpr size_t kInitialSlots = 64;
// Caps only the starting size; Grow can still double the table past it.
constexpr size_t kMaxInitialSlots = size_t{1} << 20;

}  // namespace

TPointGroups::TPointGroups(int32_t W, int32_t H, int64_t expected) : width_(W) {
    const int64_t pixels = int64_t{W} * H;
    // There can be no more groups than pixels, and a negative hint counts as 0. With 100 likely
    // points the slots double from 64 to 256, the first size not below 200.
    const int64_t likely = std::max<int64_t>(0, std::min(expected, pixels));
    size_t slots = kInitialSlots;
    while (slots < kMaxInitialSlots && static_cast<int64_t>(slots) < 2 * likely) slots *= 2;
    keys_.assign(slots, 0);
    values_.resize(slots);
    mask_ = slots - 1;
}

size_t TPointGroups::Slot(uint32_t key) const {
    // Fibonacci hashing spreads neighbouring pixels over the table.
    return static_cast<size_t>((uint64_t{key} * 0x9E3779B97F4A7C15ull) >> 32) & mask_;
}

void TPointGroups::AddToTable(uint32_t key, int32_t x, int32_t y) {
    size_t i = Slot(key);
    while (keys_[i] != 0 && keys_[i] != key) i = (i + 1) & mask_;
    if (keys_[i] == key) {
        last_ = values_[i];
        ++groups_[static_cast<size_t>(last_)].Count;
    } else {
        groups_.push_back({1, x, y});
        last_ = static_cast<int32_t>(groups_.size() - 1);
        keys_[i] = key;
        values_[i] = last_;
        // With 64 slots the 33rd group triggers growth, so a free slot always remains to end the
        // probing.
        if (groups_.size() * 2 > keys_.size()) Grow();
    }
    lastKey_ = key;
}

void TPointGroups::Grow() {
    std::vector<uint32_t> oldKeys(keys_.size() * 2, 0);
    std::vector<int32_t> oldValues(keys_.size() * 2);
    oldKeys.swap(keys_);
    oldValues.swap(values_);
    // Slot uses the new mask, so it must be set before keys are placed again.
    mask_ = keys_.size() - 1;
    for (size_t j = 0; j < oldKeys.size(); ++j) {
        if (oldKeys[j] == 0) continue;
        // Old keys are distinct, so the first free slot will do. Group indices don't change, which
        // keeps last_ valid.
        size_t i = Slot(oldKeys[j]);
        while (keys_[i] != 0) i = (i + 1) & mask_;
        keys_[i] = oldKeys[j];
        values_[i] = oldValues[j];
    }
}
