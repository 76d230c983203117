// Speed of the regression engine (every model on 1,000,000 records) and of the delimited-text
// reader on 1,000,000 numbers, the reader measured against a plain strtold loop over the same
// text in the same run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "data_list.h"
#include "delimited_text_reader.h"
#include "regress.h"

namespace {

constexpr int kRecords = 1000000;

// The order matters: main uses one counter both to pick the name here and to cast to
// TRegressionType, so a row out of step with the enum would label a model's timing with another
// model's name.
const char* const kModelNames[kRegressionTypeCount] = {"linear",  "quadratic",    "cubic",
                                                       "quartic", "logarithmic",  "exponential",
                                                       "power",   "median-median"};

// One set of inputs shared by the benchmarks, built on the first call of SharedData. The lists are
// held by bare pointer and are released by main's DeleteAllDataLists.
struct Data {
    TDataList* x;
    TDataList* y;
    std::string text;      // kRecords numbers of 9 significant digits, two per line
    std::string longText;  // the same count with 20 significant digits
};

// The static local is filled once. Callers fetch it before their timing loop, so building it is
// not measured. The fixed seed repeats the same data from run to run, and since all the loops draw
// from one generator, an extra draw in one changes the data of the later ones.
Data& SharedData() {
    static Data data = [] {
        Data d{NewDataList("BenchX"), NewDataList("BenchY"), {}, {}};
        std::mt19937_64 gen(1);
        // The lower bound of 0.01 keeps x above 0, so its logarithm is finite for the models that
        // need it.
        std::uniform_real_distribution<double> ux(0.01, 10), noise(0.9, 1.1);
        for (int i = 0; i < kRecords; ++i) {
            const long double x = ux(gen);
            d.x->Add(x);
            d.y->Add(std::exp(0.3L * x) * noise(gen));  // positive, for the logarithmic models
        }
        char buf[64];
        // Values run from 1 to 1000, so three digits, the point, six decimals and the separator,
        // as in "123.456789,", take 11 bytes.
        d.text.reserve(static_cast<size_t>(kRecords) * 11);
        for (int i = 0; i < kRecords; ++i) {
            // Even i ends in a comma and odd i in a newline, which makes two columns of kRecords /
            // 2 numbers.
            std::snprintf(buf, sizeof buf, "%.6f%c", ux(gen) * 100, i % 2 ? '\n' : ',');
            d.text += buf;
        }
        d.longText.reserve(static_cast<size_t>(kRecords) * 27);
        for (int i = 0; i < kRecords; ++i) {
            std::snprintf(buf, sizeof buf, "%.19Le%c", static_cast<long double>(ux(gen)) * 100,
                          i % 2 ? '\n' : ',');
            d.longText += buf;
        }
        return d;
    }();
    return data;
}

// Each iteration builds a new TRegress, so no fitted state carries over and the time covers set-up
// as well as Calculate.
void BM_Fit(benchmark::State& state, TRegressionType type) {
    Data& d = SharedData();
    for (auto _ : state) {
        TRegress r(-1, type, -1);
        r.XList = d.x;
        r.YList = d.y;
        r.Calculate();
        benchmark::DoNotOptimize(r.Coefficients);
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}

const std::string& Text(const benchmark::State& state) {
    return state.range(0) == 0 ? SharedData().text : SharedData().longText;
}

void BM_Reader(benchmark::State& state) {
    const std::string& text = Text(state);
    TDataList* a = NewDataList("ReadA");
    TDataList* b = NewDataList("ReadB");
    for (auto _ : state) {
        // Without clearing, the second iteration would add to the first one's numbers and the
        // count check below would fail.
        a->Items().clear();
        b->Items().clear();
        TDelimitedTextReader reader = TDelimitedTextReader::MultipleLists({a, b});
        // The same 64 KiB blocks that the file import reads.
        constexpr size_t kBlock = 1 << 16;
        // Numbers vary in place against the blocks, so a block can end inside one and the reader
        // must carry the piece over to the next Feed. The last block is cut to what remains.
        for (size_t at = 0; at < text.size(); at += kBlock)
            reader.Feed(text.data() + at, std::min(kBlock, text.size() - at));
        if (!reader.Finish() || a->Count() + b->Count() != kRecords) {
            // SkipWithError does not leave a range-based loop by itself, hence the break. The
            // failed run is then kept out of the ratios by the reporter.
            state.SkipWithError("read");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
    // The library may call this function several times while it settles the iteration count, so
    // each call frees the lists it made.
    DeleteDataList(a);
    DeleteDataList(b);
}

// What any reader of these numbers must at least do: convert each one.
void BM_StrtoldBaseline(benchmark::State& state) {
    const std::string& text = Text(state);
    std::vector<long double> a, b;
    // Reserved outside the loop, so the baseline times conversion and not vector growth.
    a.reserve(kRecords / 2);
    b.reserve(kRecords / 2);
    for (auto _ : state) {
        a.clear();
        b.clear();
        const char* p = text.c_str();
        char* end = nullptr;
        for (int i = 0; i < kRecords; ++i) {
            const long double v = std::strtold(p, &end);
            (i % 2 ? b : a).push_back(v);
            // After the last number this steps over the final newline onto the string's
            // terminating null, and the loop ends by count before reading there.
            p = end + 1;  // the separator
        }
        benchmark::DoNotOptimize(a.data());
        benchmark::DoNotOptimize(b.data());
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

// Prints as the console reporter does and also keeps the times by name, because a ratio needs two
// benchmarks that finish at different moments.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                time_[run.benchmark_name()] = run.GetAdjustedRealTime();  // per iteration
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatios() const {
        std::printf("\n");
        // The suffix is the one the library appends for Arg(0) and Arg(1), giving names such as
        // "BM_Reader/0".
        for (const char* arg : {"/0", "/1"}) {
            const auto reader = time_.find(std::string("BM_Reader") + arg);
            const auto base = time_.find(std::string("BM_StrtoldBaseline") + arg);
            // A time is missing when a command-line filter left the benchmark out or its run
            // failed.
            if (reader == time_.end() || base == time_.end()) continue;
            std::printf("reader / strtold baseline, %s: %.2f (goal: at most 2)\n",
                        arg[1] == '0' ? "9 digits" : "20 digits", reader->second / base->second);
        }
    }

  private:
    std::map<std::string, double> time_;
};

}  // namespace

int main(int argc, char** argv) {
    // Registered at run time so that one function serves every model, each under its own name such
    // as "BM_Fit/cubic".
    for (int t = 0; t < kRegressionTypeCount; ++t)
        benchmark::RegisterBenchmark((std::string("BM_Fit/") + kModelNames[t]).c_str(), BM_Fit,
                                     static_cast<TRegressionType>(t))
            ->Unit(benchmark::kMillisecond);
    // Argument 0: numbers of 9 significant digits; 1: 20 digits, beyond the exact fast path.
    benchmark::RegisterBenchmark("BM_Reader", BM_Reader)
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_StrtoldBaseline", BM_StrtoldBaseline)
        ->Arg(0)
        ->Arg(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    // Must follow the last run: SharedData keeps its list pointers, and they may not be used after
    // this.
    DeleteAllDataLists();
    benchmark::Shutdown();
    return 0;
}
