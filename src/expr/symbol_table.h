// The symbol table through which every name in an expression is resolved: 31 chains keyed by
// the upper-cased first character, looked up by longest case-insensitive prefix.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "real.h"

class IDataList;
struct TVariable;

enum class SymbolKind : uint8_t {
    Function,
    ListFunction,
    RootKeyword,
    LogicalKeyword,
    Constant,
    Variable,
    DataList,
    Random,
};

struct TSymbolEntry {
    std::string Name;
    SymbolKind Kind = SymbolKind::Function;
    uint8_t Code = 0;  // an OperatorCode or a FunctionCode (codes.h)
    Real Value = 0;    // constants
    TVariable* Variable = nullptr;
    IDataList* List = nullptr;  // data lists (not owned)
};

// The entry with the longest name that equals the beginning of text, or nullptr.
const TSymbolEntry* LongestPrefixEntry(std::string_view text);
// True when an entry of any kind has exactly this name, letters compared without regard to case.
bool NameExists(std::string_view name);

// For the data-list collection only: entries are owned by their lists.
void AddSymbolEntry(TSymbolEntry* entry);  // at the front of its chain
void RemoveSymbolEntry(TSymbolEntry* entry);
