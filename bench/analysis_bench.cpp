// Each Calculate command on typical curves: evaluations used and time per command, against a
// baseline measured in the same run (one plain evaluation of the same tree per scan point,
// 1025 points: what drawing the curve costs). The goal is every command under 20 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "derivative.h"
#include "extremum_search.h"
#include "integral.h"
#include "intersection.h"
#include "parse_expression.h"
#include "zero_search.h"

namespace {

// The order matters: the values index kCommandNames and run through the benchmark's first
// argument. The printing loop in main stops before kScan, so the baseline must stay last.
enum Command { kZero, kMinimum, kMaximum, kIntersection, kDerivative, kIntegral, kScan };
const char* const kCommandNames[] = {"zero",       "minimum",  "maximum",        "intersection",
                                     "derivative", "integral", "scan (baseline)"};

struct Case {
    const char* text;
    Real a, b;
};

const Case kCases[] = {
    {"x^3-2x-5", 0, 3},           {"sin x + cos(2x)", 0.1L, 6}, {"tan x", 1, 4},
    {"exp(-x^2)*ln(x+6)", -5, 5}, {"1/sqrt x", 0, 1},
};

struct Figures {
    double ms = 0;
    int64_t evaluations = 0;
};
// BM_Command fills in the evaluations and RatioReporter the time, so both must use the same label
// text to meet in one entry.
std::map<std::string, Figures> figures;  // by label: command and curve

std::string Label(int command, int c) {
    return std::string(kCommandNames[command]) + " " + kCases[c].text;
}

ExprPtr Parse(const char* text) {
    std::string error;
    int pos = -1;
    return ParseExpression(text, {}, true, false, error, pos);
}

// Only the intersection uses the second tree. The curve function is made anew on each call, so the
// scan's count covers one run.
int64_t RunCommand(Command command, TExpression& e, TExpression& other, const Case& c) {
    TCurveFunction f(e, VariableX());
    switch (command) {
        case kZero:
            return FindZero(f, c.a, c.b).Evaluations;
        case kMinimum:
            return FindExtremum(f, c.a, c.b, TExtremumKind::Minimum).Evaluations;
        case kMaximum:
            return FindExtremum(f, c.a, c.b, TExtremumKind::Maximum).Evaluations;
        case kIntersection: {
            TCurveFunction g(other, VariableX());
            return FindIntersection(f, g, c.a, c.b).Evaluations;
        }
        case kDerivative:
            // The point is a third of the sum of the ends, not a third of the way along: 1 and 4
            // give 1.67. It lies inside the interval for each curve in kCases.
            return SlopeAt(f, (c.a + c.b) / 3).Evaluations;
        case kIntegral:
            return Integrate(f, c.a, c.b).Evaluations;
        case kScan:
            // Both ends are included, hence one point more than there are intervals.
            for (int k = 0; k <= kScanIntervals; ++k)
                benchmark::DoNotOptimize(f.At(c.a + (c.b - c.a) * k / kScanIntervals));
            return f.Evaluations();
    }
    return 0;
}

void BM_Command(benchmark::State& state) {
    const auto command = static_cast<Command>(state.range(0));
    const Case& c = kCases[state.range(1)];
    // Parsing happens before the timed loop, so only the command itself is measured.
    ExprPtr e = Parse(c.text), other = Parse("x/4");
    int64_t evaluations = 0;
    // Assigned, not added up: the counter shows the evaluations of one run.
    for (auto _ : state) evaluations = RunCommand(command, *e, *other, c);
    state.counters["evaluations"] = static_cast<double>(evaluations);
    const std::string label = Label(command, static_cast<int>(state.range(1)));
    state.SetLabel(label);
    figures[label].evaluations = evaluations;
}

BENCHMARK(BM_Command)
    ->ArgsProduct({benchmark::CreateDenseRange(kZero, kScan, 1),
                   benchmark::CreateDenseRange(0, std::size(kCases) - 1, 1)})
    ->Unit(benchmark::kMillisecond);

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // The time is in the unit set at registration, milliseconds, which the 20 ms test in main
        // relies on.
        for (const Run& r : runs) figures[r.report_label].ms = r.GetAdjustedRealTime();
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-14s %-22s %10s %12s %10s\n", "command", "curve", "ms", "evaluations",
                "x scan");
    for (int command = kZero; command < kScan; ++command) {
        for (int c = 0; c < static_cast<int>(std::size(kCases)); ++c) {
            // A command left out by a benchmark filter gets a zero entry here, and a zero baseline
            // prints a ratio of 0.0.
            const Figures& f = figures[Label(command, c)];
            const Figures& base = figures[Label(kScan, c)];
            std::printf("%-14s %-22s %10.3f %12lld %10.1f%s\n", kCommandNames[command],
                        kCases[c].text, f.ms, static_cast<long long>(f.evaluations),
                        base.ms > 0 ? f.ms / base.ms : 0.0, f.ms > 20 ? "  over 20 ms" : "");
        }
    }
    benchmark::Shutdown();
    return 0;
}
