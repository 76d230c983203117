// Test support: a data list of five items that runs out of memory when one of them is read,
// to reach the out-of-memory paths of whatever reads lists.
#pragma once

#include <new>
#include <string>

#include "data_list.h"

// Items are 1..5; reading item failAt throws std::bad_alloc.
class ExhaustedList final : public IDataList {
  public:
    explicit ExhaustedList(int32_t failAt) : failAt_(failAt) {}
    std::string Name() const override { return "E"; }
    void SetName(const std::string&) override {}
    int32_t Count() const override { return 5; }
    void Add(Real) override {}
    void Insert(int32_t, Real) override {}
    void Delete(int32_t) override {}
    Real GetItem(int32_t i) const override {
        if (i == failAt_) throw std::bad_alloc();
        return i + 1;
    }
    void SetItem(int32_t, Real) override {}
    int32_t ListIndex() const override { return 0; }
    void MarkLength() override {}
    bool RevertToMark() override { return true; }

  private:
    int32_t failAt_;
};
