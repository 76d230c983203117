// The symbol table: built-in names created once, data-list names added and removed by the
// collection. A chain is small (a handful of names per letter), so a vector is enough.
#include "symbol_table.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <vector>

#include "codes.h"
#include "variables.h"

namespace {

constexpr int kChains = 31;  // 'A'..'_'

// Maps 'A' to 0 and '_' to 30 after upper-casing, so x and X share a chain. Digits and other
// characters outside the range give -1, which callers must test before using it as an index.
int ChainOf(char c) {
    const int u = std::toupper(static_cast<unsigned char>(c));
    if (u < 'A' || u > '_') return -1;
    return u - 'A';
}

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The chains hold plain pointers: built-in entries belong to builtins_, data-list entries to their
// lists, which must remove them before freeing them.
class TSymbolTable {
  public:
    TSymbolTable() {
        auto keyword = [&](const char* name, SymbolKind kind, uint8_t code) {
            auto e = std::make_unique<TSymbolEntry>();
            e->Name = name;
            e->Kind = kind;
            e->Code = code;
            // The pointer stays valid after the move below, because moving the unique_ptr does not
            // move the entry itself.
            Append(e.get());
            builtins_.push_back(std::move(e));
        };
        keyword("RT", SymbolKind::RootKeyword, opRoot);
        keyword("AND", SymbolKind::LogicalKeyword, opAnd);
        keyword("OR", SymbolKind::LogicalKeyword, opOr);
        keyword("XOR", SymbolKind::LogicalKeyword, opXor);
        static const std::pair<const char*, FunctionCode> functions[] = {
            {"SIN", fnSin},         {"COS", fnCos},         {"TAN", fnTan},
            {"ARCSIN", fnArcSin},   {"ARCCOS", fnArcCos},   {"ARCTAN", fnArcTan},
            {"SINH", fnSinh},       {"COSH", fnCosh},       {"TANH", fnTanh},
            {"ARCSINH", fnArcSinh}, {"ARCCOSH", fnArcCosh}, {"ARCTANH", fnArcTanh},
            {"SQRT", fnSqrt},       {"LOG", fnLog},         {"LN", fnLn},
            {"ABS", fnAbs},         {"ROUND", fnRound},     {"NOT", fnNot},
            {"IPART", fnIPart},     {"EXP", fnExp},         {"FPART", fnFPart}};
        for (auto& [name, code] : functions) keyword(name, SymbolKind::Function, code);
        keyword("SUM", SymbolKind::ListFunction, fnSum);
        keyword("AVG", SymbolKind::ListFunction, fnAvg);
        auto constant = [&](const char* name, Real value) {
            keyword(name, SymbolKind::Constant, 0);
            // Relies on keyword having just put the new entry at the back of builtins_.
            builtins_.back()->Value = value;
        };
        constant("PI", kPi);
        constant("E", 2.71828182845904523536028747135266250L);
        keyword("RANDOM", SymbolKind::Random, 0);
        for (TVariable* v : {&VariableX(), &VariableT()}) {
            keyword(v->Name.c_str(), SymbolKind::Variable, 0);
            builtins_.back()->Variable = v;
        }
    }

    // The name must not be empty and must start with a character that has a chain, since the
    // result of ChainOf is not tested here or in Prepend.
    void Append(TSymbolEntry* e) { chains_[static_cast<size_t>(ChainOf(e->Name[0]))].push_back(e); }
    void Prepend(TSymbolEntry* e) {
        auto& chain = chains_[static_cast<size_t>(ChainOf(e->Name[0]))];
        chain.insert(chain.begin(), e);
    }
    void Remove(TSymbolEntry* e) {
        // Searches every chain for the pointer, not the name, so an entry is found even if its
        // name has changed since it was added.
        for (auto& chain : chains_) std::erase(chain, e);
    }

    // For ARCSINHX the chain of A offers both ARCSIN and ARCSINH; the longer one wins and leaves X
    // for the next scan. The order of the chain matters only between names of equal length.
    const TSymbolEntry* LongestPrefix(std::string_view text) const {
        if (text.empty()) return nullptr;
        const int c = ChainOf(text[0]);
        if (c < 0) return nullptr;
        const TSymbolEntry* best = nullptr;
        for (const TSymbolEntry* e : chains_[static_cast<size_t>(c)]) {
            if (e->Name.size() > text.size()) continue;
            // On equal length the earlier entry stays, so one added with Prepend wins over a
            // built-in of the same name.
            if (best && e->Name.size() <= best->Name.size()) continue;
            if (SameLetters(e->Name, text.substr(0, e->Name.size()))) best = e;
        }
        return best;
    }

    // Compares whole names, unlike LongestPrefix: SI does not exist, although SIN begins with it.
    bool Exists(std::string_view name) const {
        if (name.empty()) return false;
        const int c = ChainOf(name[0]);
        if (c < 0) return false;
        return std::any_of(chains_[static_cast<size_t>(c)].begin(),
                           chains_[static_cast<size_t>(c)].end(),
                           [&](const TSymbolEntry* e) { return SameLetters(e->Name, name); });
    }

  private:
    std::array<std::vector<TSymbolEntry*>, kChains> chains_;
    std::vector<std::unique_ptr<TSymbolEntry>> builtins_;
};

TSymbolTable& Table() {
    // Built on first use, and its constructor calls VariableX and VariableT, which build
    // themselves the same way, so no start-up order between source files matters.
    static TSymbolTable table;
    return table;
}

}  // namespace

const TSymbolEntry* LongestPrefixEntry(std::string_view text) {
    return Table().LongestPrefix(text);
}
bool NameExists(std::string_view name) {
    return Table().Exists(name);
}
void AddSymbolEntry(TSymbolEntry* entry) {
    Table().Prepend(entry);
}
void RemoveSymbolEntry(TSymbolEntry* entry) {
    Table().Remove(entry);
}
