// Fuzzes the delimited-text reader and the regression models behind it. The text is read once
// whole and once in pieces whose sizes the input picks; both must give the same lists or the
// same failure. Every model is then fitted to what was read and its report printed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data_list.h"
#include "delimited_text_import.h"
#include "errors.h"
#include "fuzz_check.h"
#include "graphed_equation.h"
#include "regress.h"
#include "regression_report.h"

namespace {

struct TRead {
    bool Ok = false;
    TReaderFailure Failure;
    std::vector<std::vector<Real>> Items;
};

bool SameItems(const std::vector<Real>& a, const std::vector<Real>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!(a[i] == b[i] || (a[i] != a[i] && b[i] != b[i]))) return false;
    return true;
}

// Reads text into fresh lists L1 and L2 (one list when oneList), fed in blocks of `block`
// bytes (0: all at once).
TRead Read(const std::string& text, bool oneList, size_t block) {
    DeleteAllDataLists();
    std::vector<IDataList*> lists{NewDataList("L1")};
    if (!oneList) lists.push_back(NewDataList("L2"));
    TDelimitedTextReader reader = oneList ? TDelimitedTextReader::OneList(lists[0])
                                          : TDelimitedTextReader::MultipleLists(lists);
    TRead r;
    if (block == 0) block = text.size() + 1;
    r.Ok = true;
    for (size_t at = 0; at < text.size() && r.Ok; at += block)
        r.Ok = reader.Feed(text.data() + at, std::min(block, text.size() - at));
    r.Ok = r.Ok && reader.Finish();
    r.Failure = reader.Failure();
    for (IDataList* l : lists) r.Items.push_back(static_cast<TDataList*>(l)->Items());
    return r;
}

void FitEveryModel(bool oneList) {
    TRowNumbersDataList rowNumbers;
    for (int t = 0; t < kRegressionTypeCount; ++t) {
        const auto type = static_cast<TRegressionType>(t);
        TRegress regress(-1, type, -1);
        regress.XList = oneList ? static_cast<IDataList*>(&rowNumbers) : FindDataList("L1");
        regress.XIndex = oneList ? 0 : 1;
        regress.YList = oneList ? FindDataList("L1") : FindDataList("L2");
        regress.YIndex = oneList ? 1 : 2;
        try {
            regress.Calculate();
            ConvertFittedCoefficients(regress);
        } catch (const EArithmeticFault&) {
            continue;
        } catch (const ECantRegress&) {
            continue;
        }
        for (int decimals : {-1, 4}) RegressionReportLines(regress, decimals);
        QV_FUZZ_CHECK(!GraphedEquationText(type, regress.Coefficients).empty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    // The first byte picks one list or two and the size of the pieces.
    const bool oneList = (data[0] & 1) != 0;
    const size_t block = 1 + (data[0] >> 1) % 16;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    const TRead pieces = Read(text, oneList, block);
    const TRead whole = Read(text, oneList, 0);
    QV_FUZZ_CHECK(pieces.Ok == whole.Ok);
    QV_FUZZ_CHECK(pieces.Failure.FailureKind == whole.Failure.FailureKind);
    QV_FUZZ_CHECK(pieces.Failure.Line == whole.Failure.Line);
    QV_FUZZ_CHECK(pieces.Failure.Position == whole.Failure.Position);
    for (size_t i = 0; i < whole.Items.size(); ++i)
        QV_FUZZ_CHECK(SameItems(pieces.Items[i], whole.Items[i]));
    if (whole.Ok) FitEveryModel(oneList);
    DeleteAllDataLists();
    return 0;
}
