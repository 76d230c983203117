// Named data lists: the abstract IDataList, the stored TDataList, the "Row Numbers" pseudo-list,
// and the process-wide collection in creation order.
//
// Deleting a list that expressions refer to: an expression holds a shared reference to its list,
// so a deleted list is taken out of the collection and the symbol table at once but its memory
// lives on, detached and no longer nameable, until the last tree that refers to it is destroyed.
// No expression can ever reach freed memory. Owners of stored expression texts register a
// DataListDeletedHandler and parse their texts again, so that their trees stop seeing the list
// (the name then no longer resolves and the parse reports it).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "real.h"
#include "symbol_table.h"

class IDataList {
  public:
    virtual ~IDataList() = default;
    virtual void GetName(std::string& dest) const { dest = Name(); }
    virtual std::string Name() const = 0;
    virtual void SetName(const std::string& name) = 0;
    virtual int32_t Count() const = 0;
    virtual void Add(Real value) = 0;
    virtual void Insert(int32_t index, Real value) = 0;
    virtual void Delete(int32_t index) = 0;
    virtual Real GetItem(int32_t index) const = 0;
    virtual void SetItem(int32_t index, Real value) = 0;
    virtual int32_t ListIndex() const = 0;
    virtual void MarkLength() = 0;
    virtual bool RevertToMark() = 0;
};

class TDataList final : public IDataList {
  public:
    explicit TDataList(const std::string& name);
    ~TDataList() override;
    TDataList(const TDataList&) = delete;
    TDataList& operator=(const TDataList&) = delete;

    std::string Name() const override { return entry_.Name; }
    void SetName(const std::string& name) override;
    int32_t Count() const override { return static_cast<int32_t>(items_.size()); }
    void Add(Real value) override { items_.push_back(value); }
    void Insert(int32_t index, Real value) override;
    void Delete(int32_t index) override;
    Real GetItem(int32_t index) const override { return items_[static_cast<size_t>(index)]; }
    void SetItem(int32_t index, Real value) override { items_[static_cast<size_t>(index)] = value; }
    int32_t ListIndex() const override { return listIndex_; }
    void MarkLength() override { mark_ = Count(); }
    bool RevertToMark() override;

    const std::vector<Real>& Items() const { return items_; }
    std::vector<Real>& Items() { return items_; }
    // False once the list was deleted from the collection (it only lives on for old trees).
    bool Attached() const { return attached_; }

  private:
    friend TDataList* NewDataList(const std::string& name);
    friend void DeleteDataList(TDataList* list);
    int32_t listIndex_ = -1;
    std::vector<Real> items_;
    TSymbolEntry entry_;
    int32_t mark_ = 0;
    bool attached_ = false;
};

// Pairs a real list with its row numbers in scatter plots and regression. Not nameable.
class TRowNumbersDataList final : public IDataList {
  public:
    std::string Name() const override { return "Row Numbers"; }
    void SetName(const std::string&) override {}
    int32_t Count() const override { return 2147483647; }
    void Add(Real) override {}
    void Insert(int32_t, Real) override;
    void Delete(int32_t) override {}
    Real GetItem(int32_t index) const override { return static_cast<Real>(index) + 1; }
    void SetItem(int32_t, Real) override {}
    int32_t ListIndex() const override;
    void MarkLength() override;
    bool RevertToMark() override;
};

int32_t DataListCount();
TDataList* DataListAt(int32_t i);
// The list a name refers to in the collection (case-insensitive), or nullptr.
TDataList* FindDataList(const std::string& name);
// Creates an empty list; the caller has validated the name.
TDataList* NewDataList(const std::string& name);
// Removes the list from the collection and the symbol table and tells every handler.
void DeleteDataList(TDataList* list);
void DeleteAllDataLists();
// The shared reference that expressions keep (null for a list not in the collection).
std::shared_ptr<TDataList> ShareDataList(const IDataList* list);

using DataListDeletedHandler = std::function<void(const std::string& name)>;
// Returns an id for RemoveDataListDeletedHandler.
int AddDataListDeletedHandler(DataListDeletedHandler handler);
void RemoveDataListDeletedHandler(int id);

// True when the name is valid and free; otherwise false with message set (left alone on success).
bool ValidateListName(const std::string& name, std::string& message);

// "Row Numbers" first when rowNumbers is given, then every data list in collection order.
void FillListNames(IDataList* rowNumbers, std::vector<std::pair<std::string, IDataList*>>& dest);
