// TPointGroups: the points of one scatter plot that fall on the same pixel, counted, in the
// order in which their pixels first appear. Symbols are then drawn once per pixel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct TPointGroup {
    int32_t Count;
    int32_t X, Y;

    bool operator==(const TPointGroup&) const = default;
};

class TPointGroups {
  public:
    // A W x H area; up to expected points will be added (a hint for the table's size).
    // Throws std::bad_alloc when there is no memory for the table.
    TPointGroups(int32_t W, int32_t H, int64_t expected);

    // Counts the point at pixel (x, y), which must lie inside the area. May throw std::bad_alloc.
    // Inline for dense data, whose points mostly repeat the previous pixel.
    void Add(int32_t x, int32_t y) {
        const uint32_t key = static_cast<uint32_t>(int64_t{y} * width_ + x) + 1;
        if (key == lastKey_) {
            ++groups_[static_cast<size_t>(last_)].Count;
            return;
        }
        AddToTable(key, x, y);
    }

    const std::vector<TPointGroup>& Groups() const { return groups_; }

  private:
    void AddToTable(uint32_t key, int32_t x, int32_t y);
    void Grow();
    size_t Slot(uint32_t key) const;

    int32_t width_;
    // Open addressing: key is the pixel's offset + 1 (0 marks a free slot), value its group.
    std::vector<uint32_t> keys_;
    std::vector<int32_t> values_;
    size_t mask_ = 0;
    int32_t last_ = -1;  // the group of the previous point: dense data repeats its pixel
    uint32_t lastKey_ = 0;
    std::vector<TPointGroup> groups_;
};
