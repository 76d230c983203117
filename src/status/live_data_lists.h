// Moving data lists between the expression language's live collection and a TStatus: taking a
// copy for saving, checking that a read status can replace the collection, and replacing it.
#pragma once

#include <string>
#include <vector>

#include "status_model.h"

// Copies every live data list (name and items) in collection order.
std::vector<TStatusDataList> TakeLiveDataLists();

// True when ReplaceLiveDataLists can create these lists: every name is a valid list name that is
// free once the current lists are gone, and no two names are equal without regard to case.
// Otherwise false with a message naming the list.
bool CheckListNamesReplaceable(const std::vector<TStatusDataList>& lists, std::string& message);

// Deletes every live data list, then creates the given ones in order. Call only with lists that
// passed CheckListNamesReplaceable (a status from ReadStatusFile has).
void ReplaceLiveDataLists(const std::vector<TStatusDataList>& lists);
