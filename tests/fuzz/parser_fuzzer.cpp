// Fuzzes the expression language: parse a line, evaluate every item, print the tree and the
// values. Nothing may crash or leak, an error lies inside the text and no tree outlives its use.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

#include "data_list.h"
#include "format_number.h"
#include "fuzz_check.h"
#include "parse_expression.h"
#include "variables.h"

namespace {

// Lists the language can refer to, as the program has them after an import.
void MakeLists() {
    if (FindDataList("L1") != nullptr) return;
    TDataList* l1 = NewDataList("L1");
    for (Real v : {1.0L, -2.5L, 3.0L, 0.0L}) l1->Add(v);
    NewDataList("L2")->Add(1e300L);
    NewDataList("E0");
}

// SUM and AVG around RANDOM draw afresh for every item asked of them, so nesting them costs
// n^depth by the language's own rules; such texts are parsed and printed but not evaluated.
bool CostsPowersOfListLength(const std::string& text) {
    std::string upper = text;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper.find("RANDOM") == std::string::npos) return false;
    int listFunctions = 0;
    for (const char* name : {"SUM", "AVG"})
        for (size_t at = upper.find(name); at != std::string::npos; at = upper.find(name, at + 1))
            ++listFunctions;
    return listFunctions > 2;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    MakeLists();
    // The first byte picks the settings, the rest is the line the user typed.
    ExprSettings settings;
    settings.Degrees = (data[0] & 1) != 0;
    settings.Decimals = static_cast<int32_t>(data[0] >> 1) % 21 - 1;  // -1..19
    const bool allowX = (data[0] & 0x40) != 0, allowT = (data[0] & 0x80) != 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    std::string error;
    int pos = -1;
    ExprPtr tree = ParseExpression(text, settings, allowX, allowT, error, pos);
    if (!tree) {
        if (!error.empty()) {
            QV_FUZZ_CHECK(pos >= 0 &&
                          pos <= static_cast<int>(std::min<size_t>(text.size(), 255)) + 1);
        }
        QV_FUZZ_CHECK(RegisteredRootCount() == 0);
        return 0;
    }
    QV_FUZZ_CHECK(!tree->Text().empty());
    if (CostsPowersOfListLength(text)) return 0;
    SetXValue(0.5L);
    SetTValue(-3);
    QV_FUZZ_CHECK(!ValueTextOf(*tree).empty());
    const int32_t count = std::min<int32_t>(tree->Count(), 64);
    for (int32_t i = 1; i <= count; ++i) {
        EvalResult r;
        try {
            tree->Evaluate(i, r);
        } catch (const EArithmeticFault& fault) {
            r.Code = FaultCode(fault);
        }
        QV_FUZZ_CHECK(!ResultText(r).empty());
        if (r.Code == 0) {
            for (int decimals : {-1, 0, 5, 19})
                QV_FUZZ_CHECK(!FormatNumber(r.Value, decimals).empty());
        }
    }
    tree.reset();
    QV_FUZZ_CHECK(RegisteredRootCount() == 0);
    return 0;
}
