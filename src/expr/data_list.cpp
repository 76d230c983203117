// Data lists and their process-wide collection.
#include "data_list.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <map>

namespace {

// Plain range tests keep the answer independent of the locale; bytes of multi-byte characters,
// such as 0xC3, count as neither letter nor digit.
bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

constexpr size_t kMaxNameLength = 1000;

struct Collection {
    std::vector<std::shared_ptr<TDataList>> lists;
    std::map<int, DataListDeletedHandler> handlers;
    int nextHandlerId = 1;
};

Collection& Lists() {
    // The symbol table must outlive the lists, whose destructors take their names out of it.
    static const bool tableFirst = (NameExists(""), true);
    (void)tableFirst;
    // Built after the NameExists call above has returned, and statics are destroyed in reverse
    // order, so the lists go first.
    static Collection c;
    return c;
}

}  // namespace

TDataList::TDataList(const std::string& name) {
    entry_.Name = name;
    entry_.Kind = SymbolKind::DataList;
    entry_.List = this;
}

// A list removed by DeleteDataList is already detached, so its entry is not taken out a second
// time here.
TDataList::~TDataList() {
    if (attached_) RemoveSymbolEntry(&entry_);
}

// The entry leaves the table before its name changes, so the table never holds an entry renamed in
// place. A detached list changes only its own copy.
void TDataList::SetName(const std::string& name) {
    if (attached_) RemoveSymbolEntry(&entry_);
    entry_.Name = name;
    if (attached_) AddSymbolEntry(&entry_);
}

// The index is not checked: it must lie in 0..Count(), where Count() appends.
void TDataList::Insert(int32_t index, Real value) {
    items_.insert(items_.begin() + index, value);
}

void TDataList::Delete(int32_t index) {
    items_.erase(items_.begin() + index);
}

// Drops what was added beyond the mark and tells whether the mark was 0. With mark 3 and 5 items,
// 3 remain and the result is false; a list already shorter than the mark is left as it is.
bool TDataList::RevertToMark() {
    if (Count() > mark_) items_.resize(static_cast<size_t>(mark_));
    return mark_ == 0;
}

// The row-numbers pseudo-list has no place in the collection and nothing to mark.
void TRowNumbersDataList::Insert(int32_t, Real) {
    // The negated literal is false, so the assert fires and shows its text; under NDEBUG the call
    // does nothing.
    assert(!"Row Numbers cannot insert");
}
int32_t TRowNumbersDataList::ListIndex() const {
    return -1;
}
void TRowNumbersDataList::MarkLength() {
    assert(!"Row Numbers cannot be marked");
}
bool TRowNumbersDataList::RevertToMark() {
    assert(!"Row Numbers cannot be reverted");
    return false;
}

int32_t DataListCount() {
    return static_cast<int32_t>(Lists().lists.size());
}

TDataList* DataListAt(int32_t i) {
    return Lists().lists[static_cast<size_t>(i)].get();
}

TDataList* FindDataList(const std::string& name) {
    for (auto& l : Lists().lists) {
        const std::string n = l->Name();
        // The sizes must match first, because std::equal reads as many characters from name as n
        // has.
        if (n.size() == name.size() &&
            std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
                return std::toupper(static_cast<unsigned char>(a)) ==
                       std::toupper(static_cast<unsigned char>(b));
            }))
            return l.get();
    }
    return nullptr;
}

TDataList* NewDataList(const std::string& name) {
    auto list = std::make_shared<TDataList>(name);
    // Taken before the push_back, so the count equals the position the list is about to get.
    list->listIndex_ = DataListCount();
    list->attached_ = true;
    AddSymbolEntry(&list->entry_);
    Lists().lists.push_back(list);
    return list.get();
}

void DeleteDataList(TDataList* list) {
    auto& lists = Lists().lists;
    auto it = std::find_if(lists.begin(), lists.end(), [&](auto& l) { return l.get() == list; });
    if (it == lists.end()) return;
    std::shared_ptr<TDataList> keep = *it;  // trees may still hold it; it dies with the last
    lists.erase(it);
    // Later lists move down: after deleting index 1 of three, the last one changes from 2 to 1.
    for (size_t i = 0; i < lists.size(); ++i) lists[i]->listIndex_ = static_cast<int32_t>(i);
    RemoveSymbolEntry(&keep->entry_);
    keep->attached_ = false;
    keep->listIndex_ = -1;
    // Copied because the reset below may destroy the list, and the name with it.
    const std::string name = keep->Name();
    keep.reset();
    // Copy: a handler may add or remove handlers.
    const auto handlers = Lists().handlers;
    // By now the name is out of the table and the collection, so a handler that parses again no
    // longer finds it. A handler removed during this loop is still called from the copy.
    for (auto& [id, handler] : handlers) handler(name);
}

void DeleteAllDataLists() {
    while (DataListCount() > 0) DeleteDataList(DataListAt(0));
}

// Compares addresses only and hands out the collection's own pointer; a new shared_ptr made from
// the raw one would free the list twice.
std::shared_ptr<TDataList> ShareDataList(const IDataList* list) {
    for (auto& l : Lists().lists)
        if (l.get() == list) return l;
    return nullptr;
}

int AddDataListDeletedHandler(DataListDeletedHandler handler) {
    const int id = Lists().nextHandlerId++;
    Lists().handlers.emplace(id, std::move(handler));
    return id;
}

void RemoveDataListDeletedHandler(int id) {
    Lists().handlers.erase(id);
}

bool ValidateListName(const std::string& name, std::string& message) {
    if (name.empty() || !(IsAsciiLetter(name[0]) || name[0] == '_')) {
        message = "List names must begin with a letter or underscore.";
        return false;
    }
    for (size_t i = 1; i < name.size(); ++i) {
        const char c = name[i];
        if (!(IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_')) {
            // A byte of a multi-byte character is shown whole where possible.
            size_t len = 1;
            // The lead byte gives the length: 0xC3 & 0xE0 is 0xC0, so two bytes are shown. substr
            // stops at the end of a truncated name.
            if ((static_cast<unsigned char>(c) & 0xE0) == 0xC0)
                len = 2;
            else if ((static_cast<unsigned char>(c) & 0xF0) == 0xE0)
                len = 3;
            else if ((static_cast<unsigned char>(c) & 0xF8) == 0xF0)
                len = 4;
            message =
                "The character \"" + name.substr(i, len) + "\" is not allowed in a list name.";
            return false;
        }
    }
    // Only ASCII is left at this point, so bytes equal characters: 1000 pass, 1001 fail.
    if (name.size() > kMaxNameLength) {
        message = "List names can have at most 1000 characters.";
        return false;
    }
    if (NameExists(name)) {
        message = "There is already a list, variable or function named \"" + name + "\".";
        return false;
    }
    return true;
}

// Appends to dest without clearing it; the pointers stored there do not keep the lists alive.
void FillListNames(IDataList* rowNumbers, std::vector<std::pair<std::string, IDataList*>>& dest) {
    if (rowNumbers) dest.emplace_back(rowNumbers->Name(), rowNumbers);
    for (auto& l : Lists().lists) dest.emplace_back(l->Name(), l.get());
}
