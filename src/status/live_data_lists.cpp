// The live data-list collection <-> the lists of a status.
#include "live_data_lists.h"

#include <cctype>
#include <set>

#include "data_list.h"

std::vector<TStatusDataList> TakeLiveDataLists() {
    std::vector<TStatusDataList> lists;
    const int32_t n = DataListCount();
    lists.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        const TDataList* list = DataListAt(i);
        lists.push_back({list->Name(), list->Items()});
    }
    return lists;
}

// Run this before ReplaceLiveDataLists, which deletes the current lists before it creates the new
// ones. It changes nothing but message.
bool CheckListNamesReplaceable(const std::vector<TStatusDataList>& lists, std::string& message) {
    std::set<std::string> seen;
    for (const auto& list : lists) {
        if (list.Name.empty()) {
            message = "a data list has no name";
            return false;
        }
        std::string why;
        // A name taken only by a current data list becomes free when the lists are replaced.
        if (!ValidateListName(list.Name, why) && FindDataList(list.Name) == nullptr) {
            message = "the data list \"" + list.Name + "\" cannot be created (" + why + ")";
            return false;
        }
        // Names that differ only in the case of their letters count as equal, so "Ab" and "AB"
        // collide. The unsigned cast is needed because toupper is undefined for negative values.
        std::string key = list.Name;
        for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (!seen.insert(key).second) {
            message = "two data lists are named \"" + list.Name + "\"";
            return false;
        }
    }
    return true;
}

// Deleting first frees the old names for reuse. The names should have passed
// CheckListNamesReplaceable, since by the time a name is refused here the old lists are gone.
void ReplaceLiveDataLists(const std::vector<TStatusDataList>& lists) {
    DeleteAllDataLists();
    for (const auto& list : lists) NewDataList(list.Name)->Items() = list.Items;
}
