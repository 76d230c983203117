// Speed of data-list export and import on 10 lists of 1,000,000 items: the export writer against
// a plain snprintf("%.15Lg") + fwrite loop writing the same file, the delimited-text import
// against a plain strtold loop over the same file, and the status-file import against reading
// the whole status file. Ratios are printed at the end.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "data_list.h"
#include "data_list_export.h"
#include "data_list_import.h"
#include "delimited_text_import.h"
#include "status_file.h"
#include "ratio_reporter.h"
#include "status_list_source.h"

namespace {

constexpr int kLists = 10;
constexpr int kItems = 1000000;

// Built piece by piece: GCC 12 warns falsely about "text" + std::to_string(j).
std::string Numbered(const char* stem, int j) {
    std::string name = stem;
    name += std::to_string(j);
    return name;
}

// The list pointers are not freed with this struct; main ends them through DeleteAllDataLists.
struct Data {
    std::filesystem::path folder;
    std::vector<TDataList*> lists;
    std::vector<std::string> names;
    std::filesystem::path text;    // the export of all lists
    std::filesystem::path status;  // a status file holding them
};

// The data is built once, on the first call. Each benchmark calls this before its timed loop, so
// making ten million numbers and two files is not measured.
Data& Shared() {
    static Data d = [] {
        Data d;
        std::string pattern = (std::filesystem::temp_directory_path() / "qvbenchXXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the string's own writable
        // buffer, and the folder name is read from it afterwards.
        if (!mkdtemp(pattern.data())) std::abort();
        d.folder = pattern;
        // The fixed seed gives the same numbers on each run of the binary, so that timings can be
        // compared.
        std::mt19937_64 gen(7);
        std::uniform_real_distribution<double> mantissa(-1000, 1000);
        std::uniform_int_distribution<int> exponent(-6, 6);
        TStatus s = NewStatus();
        for (int j = 0; j < kLists; ++j) {
            d.names.push_back(Numbered("Bench", j));
            TDataList* list = NewDataList(d.names.back());
            list->Items().reserve(kItems);
            // Dividing by 3 gives mostly endless decimals, so that conversion has all 15 digits to
            // handle: mantissa 500 with exponent -2 becomes 5/3, written as 1.66666666666667.
            // Magnitudes stay below about 3.4e8.
            for (int i = 0; i < kItems; ++i)
                list->Add(static_cast<Real>(mantissa(gen)) * std::pow(10.0L, exponent(gen)) / 3);
            d.lists.push_back(list);
            s.Lists.push_back({d.names.back(), list->Items()});
        }
        d.text = d.folder / "lists.txt";
        d.status = d.folder / "lists.qvs";
        std::vector<TExportColumn> columns;
        for (TDataList* l : d.lists) columns.push_back({l->Name(), l->Items()});
        std::string error;
        // The import benchmarks read this file, so there is no point in going on without it.
        if (!WriteDataListsFile(d.text, columns, {}, error)) std::abort();
        WriteStatusFile(d.status, s);
        return d;
    }();
    return d;
}

// Borrows the open file: whoever made the sink closes it, after the last write. A short write
// returns false.
class FileSink final : public TTextSink {
  public:
    explicit FileSink(std::FILE* f) : f_(f) {}
    bool Write(const char* data, size_t size) override {
        return std::fwrite(data, 1, size, f_) == size;
    }

  private:
    std::FILE* f_;
};

// Truncates the file each time, so each iteration writes it from the start. Binary mode keeps the
// line ends as given. The export and its baseline share this path, so they write to the same
// place.
std::FILE* OpenOut(const Data& d) {
    return std::fopen((d.folder / "out.txt").c_str(), "wb");
}

void BM_Export(benchmark::State& state) {
    Data& d = Shared();
    std::vector<TExportColumn> columns;
    for (TDataList* l : d.lists) columns.push_back({l->Name(), l->Items()});
    for (auto _ : state) {
        // Opening and closing are timed too, here and in the baseline, because fclose writes out
        // what stdio still holds in its buffer.
        std::FILE* f = OpenOut(d);
        FileSink sink(f);
        if (!WriteDataListsText(columns, {}, sink)) state.SkipWithError("write");
        std::fclose(f);
    }
    // Counts single numbers, not rows: 2 iterations of 10 lists of 1,000,000 items make
    // 20,000,000.
    state.SetItemsProcessed(state.iterations() * kLists * kItems);
}

// The same text through the atomic file: temporary file, fsync, rename.
void BM_ExportFile(benchmark::State& state) {
    Data& d = Shared();
    std::vector<TExportColumn> columns;
    for (TDataList* l : d.lists) columns.push_back({l->Name(), l->Items()});
    std::string error;
    for (auto _ : state)
        if (!WriteDataListsFile(d.folder / "atomic.txt", columns, {}, error))
            state.SkipWithError("write");
    state.SetItemsProcessed(state.iterations() * kLists * kItems);
}

// The least any writer of these numbers does: convert each one and write it out.
void BM_ExportBaseline(benchmark::State& state) {
    Data& d = Shared();
    for (auto _ : state) {
        std::FILE* f = OpenOut(d);
        char buf[64];
        // Goes row by row, one item from each list. The last list, j = 9, takes the format with
        // the line end and the others the one with the comma.
        for (int i = 0; i < kItems; ++i) {
            for (int j = 0; j < kLists; ++j) {
                const int n =
                    std::snprintf(buf, sizeof buf, j + 1 < kLists ? "%.15Lg," : "%.15Lg\r\n",
                                  d.lists[j]->Items()[i]);
                // The count from snprintf leaves out the terminating zero, so none gets into the
                // file.
                std::fwrite(buf, 1, static_cast<size_t>(n), f);
            }
        }
        std::fclose(f);
    }
    state.SetItemsProcessed(state.iterations() * kLists * kItems);
}

// Imports all lists back into fresh lists, from the text file or from the status file.
void ImportBack(benchmark::State& state, TImportRequest::Source from) {
    Data& d = Shared();
    const bool status = from == TImportRequest::Source::StatusFile;
    std::vector<TDataList*> targets;
    // The targets are made once, outside the timing, and have names other than the source lists,
    // which stay as they are for the other benchmarks.
    for (int j = 0; j < kLists; ++j) targets.push_back(NewDataList(Numbered("In", j)));
    for (auto _ : state) {
        // Without emptying them, items from the previous iteration could make the count test below
        // pass or fail wrongly.
        for (TDataList* t : targets) t->Items().clear();
        TImportRequest r;
        r.From = from;
        r.Path = r.FileName = (status ? d.status : d.text).string();
        r.Targets = targets;
        if (status) r.StatusNames = d.names;
        // The count of the last target shows that the import reached the last column and all its
        // rows. A run marked with an error is ignored by TRatioReporter, so its ratio is not
        // printed.
        if (!RunImport(r).Ok || targets.back()->Count() != kItems) state.SkipWithError("read");
    }
    state.SetItemsProcessed(state.iterations() * kLists * kItems);
    // The next run creates lists with these same names again.
    for (TDataList* t : targets) DeleteDataList(t);
}

void BM_Import(benchmark::State& state) {
    ImportBack(state, TImportRequest::Source::MultipleLists);
}

// What any reader of the file must at least do: read it and convert each number.
void BM_ImportBaseline(benchmark::State& state) {
    Data& d = Shared();
    std::vector<std::vector<long double>> lists(kLists);
    // Memory is reserved before timing, and clear keeps a vector's capacity, so the loop does not
    // pay for growth.
    for (auto& l : lists) l.reserve(kItems);
    for (auto _ : state) {
        std::FILE* f = std::fopen(d.text.c_str(), "rb");
        // The string ends in a zero character, which stops strtold and makes looking at *p after
        // the last line end valid.
        std::string text(std::filesystem::file_size(d.text), '\0');
        if (std::fread(text.data(), 1, text.size(), f) != text.size()) state.SkipWithError("read");
        std::fclose(f);
        for (auto& l : lists) l.clear();
        const char* p = text.c_str();
        char* end = nullptr;
        for (int i = 0; i < kItems; ++i)
            for (int j = 0; j < kLists; ++j) {
                // For "1.5,2.5" and a CR LF, the first call stops at the comma and p moves to the
                // 2. The second stops at the CR, p moves to the LF, and the test below steps over
                // it to the next row.
                lists[j].push_back(std::strtold(p, &end));
                p = end + 1;  // the comma, or the CR of the line end
                if (*p == '\n') ++p;
            }
        benchmark::DoNotOptimize(lists.back().data());
    }
    state.SetItemsProcessed(state.iterations() * kLists * kItems);
}

void BM_StatusImport(benchmark::State& state) {
    ImportBack(state, TImportRequest::Source::StatusFile);
}

// Opening the same status file whole, as File Open does.
void BM_StatusOpenBaseline(benchmark::State& state) {
    Data& d = Shared();
    for (auto _ : state) benchmark::DoNotOptimize(ReadStatusFile(d.status).Lists.size());
    state.SetItemsProcessed(state.iterations() * kLists * kItems);
}

// Prints time(a) / time(b) with its goal.
void PrintRatio(const TRatioReporter& r, const char* what, const char* a, const char* b,
                const char* goal) {
    // Time gives -1 for a benchmark that was filtered out or failed, so the line is left out
    // rather than printed with a meaningless ratio. The test on y also prevents division by zero.
    const double x = r.Time(a), y = r.Time(b);
    if (x < 0 || y <= 0) return;
    std::printf("%s: %.2f (%s)\n", what, x / y, goal);
}

void PrintRatios(const TRatioReporter& r) {
    std::printf("\n");
    // The library adds "/iterations:2" to the name because main fixes the iteration count. If that
    // count changes, these strings must change with it, or the lookups find nothing and no ratio
    // appears.
    PrintRatio(r, "export / snprintf+fwrite baseline", "BM_Export/iterations:2",
               "BM_ExportBaseline/iterations:2", "at most 2");
    PrintRatio(r, "atomic export / snprintf+fwrite baseline", "BM_ExportFile/iterations:2",
               "BM_ExportBaseline/iterations:2", "fsync included");
    PrintRatio(r, "text import / strtold baseline", "BM_Import/iterations:2",
               "BM_ImportBaseline/iterations:2", "at most 2");
    PrintRatio(r, "status-file import / opening the file", "BM_StatusImport/iterations:2",
               "BM_StatusOpenBaseline/iterations:2", "at most 1");
}

}  // namespace

int main(int argc, char** argv) {
    using Fn = void (*)(benchmark::State&);
    // PrintRatios looks results up by these names, so a renamed entry must be renamed there too.
    const std::pair<const char*, Fn> benches[] = {
        {"BM_Export", BM_Export},
        {"BM_ExportFile", BM_ExportFile},
        {"BM_ExportBaseline", BM_ExportBaseline},
        {"BM_Import", BM_Import},
        {"BM_ImportBaseline", BM_ImportBaseline},
        {"BM_StatusImport", BM_StatusImport},
        {"BM_StatusOpenBaseline", BM_StatusOpenBaseline},
    };
    // The count is fixed at two because a single iteration already handles ten million numbers.
    for (const auto& [name, fn] : benches)
        benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMillisecond)->Iterations(2);
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter);
    std::error_code ec;
    // Comes after all benchmarks, since they read and write files in this folder. The error code
    // overload reports a failed removal without throwing, and the result is ignored.
    std::filesystem::remove_all(Shared().folder, ec);
    // From here on the pointers in Shared().lists must not be used.
    DeleteAllDataLists();
    benchmark::Shutdown();
    return 0;
}
