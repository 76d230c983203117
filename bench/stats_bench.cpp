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

const char* const kModelNames[kRegressionTypeCount] = {"linear",  "quadratic",    "cubic",
                                                       "quartic", "logarithmic",  "exponential",
                                                       "power",   "median-median"};

struct Data {
    TDataList* x;
    TDataList* y;
    std::string text;  // kRecords numbers, two per line
};

Data& SharedData() {
    static Data data = [] {
        Data d{NewDataList("BenchX"), NewDataList("BenchY"), {}};
        std::mt19937_64 gen(1);
        std::uniform_real_distribution<double> ux(0.01, 10), noise(0.9, 1.1);
        for (int i = 0; i < kRecords; ++i) {
            const long double x = ux(gen);
            d.x->Add(x);
            d.y->Add(std::exp(0.3L * x) * noise(gen));  // positive, for the logarithmic models
        }
        char buf[32];
        d.text.reserve(static_cast<size_t>(kRecords) * 11);
        for (int i = 0; i < kRecords; ++i) {
            std::snprintf(buf, sizeof buf, "%.6f%c", ux(gen) * 100, i % 2 ? '\n' : ',');
            d.text += buf;
        }
        return d;
    }();
    return data;
}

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

void BM_Reader(benchmark::State& state) {
    Data& d = SharedData();
    TDataList* a = NewDataList("ReadA");
    TDataList* b = NewDataList("ReadB");
    for (auto _ : state) {
        a->Items().clear();
        b->Items().clear();
        TDelimitedTextReader reader = TDelimitedTextReader::MultipleLists({a, b});
        // The same 64 KiB blocks that the file import reads.
        constexpr size_t kBlock = 1 << 16;
        for (size_t at = 0; at < d.text.size(); at += kBlock)
            reader.Feed(d.text.data() + at, std::min(kBlock, d.text.size() - at));
        if (!reader.Finish() || a->Count() + b->Count() != kRecords) state.SkipWithError("read");
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(d.text.size()));
    DeleteDataList(a);
    DeleteDataList(b);
}

// What any reader of these numbers must at least do: convert each one.
void BM_StrtoldBaseline(benchmark::State& state) {
    Data& d = SharedData();
    std::vector<long double> a, b;
    a.reserve(kRecords / 2);
    b.reserve(kRecords / 2);
    for (auto _ : state) {
        a.clear();
        b.clear();
        const char* p = d.text.c_str();
        char* end = nullptr;
        for (int i = 0; i < kRecords; ++i) {
            const long double v = std::strtold(p, &end);
            (i % 2 ? b : a).push_back(v);
            p = end + 1;  // the separator
        }
        benchmark::DoNotOptimize(a.data());
        benchmark::DoNotOptimize(b.data());
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(d.text.size()));
}

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                perItem_[run.benchmark_name()] =
                    run.GetAdjustedRealTime() / static_cast<double>(run.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatio() const {
        const auto reader = perItem_.find("BM_Reader");
        const auto base = perItem_.find("BM_StrtoldBaseline");
        if (reader == perItem_.end() || base == perItem_.end()) return;
        std::printf("\nreader / strtold baseline: %.2f (goal: at most 2)\n",
                    reader->second / base->second);
    }

  private:
    std::map<std::string, double> perItem_;
};

}  // namespace

int main(int argc, char** argv) {
    for (int t = 0; t < kRegressionTypeCount; ++t)
        benchmark::RegisterBenchmark((std::string("BM_Fit/") + kModelNames[t]).c_str(), BM_Fit,
                                     static_cast<TRegressionType>(t))
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Reader", BM_Reader)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_StrtoldBaseline", BM_StrtoldBaseline)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio();
    DeleteAllDataLists();
    benchmark::Shutdown();
    return 0;
}
