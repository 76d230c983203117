// Test support: a data list that runs out of memory when it would grow past a capacity, to
// reach the out-of-memory paths of whatever fills lists.
#pragma once

#include <new>
#include <string>
#include <vector>

#include "data_list.h"

class FullList final : public IDataList {
  public:
    explicit FullList(size_t capacity) : capacity_(capacity) {}
    std::string Name() const override { return "F"; }
    void SetName(const std::string&) override {}
    int32_t Count() const override { return static_cast<int32_t>(items_.size()); }
    void Add(Real x) override {
        if (items_.size() >= capacity_) throw std::bad_alloc();
        items_.push_back(x);
    }
    void Insert(int32_t, Real) override {}
    void Delete(int32_t) override {}
    Real GetItem(int32_t i) const override { return items_.at(static_cast<size_t>(i)); }
    void SetItem(int32_t, Real) override {}
    int32_t ListIndex() const override { return 0; }
    void MarkLength() override { mark_ = items_.size(); }
    bool RevertToMark() override {
        items_.resize(mark_);
        return true;
    }

  private:
    size_t capacity_;
    size_t mark_ = 0;
    std::vector<Real> items_;
};
