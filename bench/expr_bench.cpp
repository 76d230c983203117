// Point-by-point evaluation of parsed trees against natively compiled long double code of the
// same formulas, measured in the same run. Prints ns per point for both and their ratio.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "data_list.h"
#include "parse_expression.h"
#include "variables.h"

namespace {

constexpr int kPoints = 1000;

struct Formula {
    const char* name;
    const char* text;
    Real (*native)(Real x, Real* out);  // returns the first item; fills out for lists
};

Real NativeSinPoly(Real x, Real*) {
    return std::sin(x) + x * x / 3;
}
Real NativeCubic(Real x, Real*) {
    return 2 * x * x * x - 4 * x + 1;
}
Real NativeSqrtLn(Real x, Real*) {
    return std::sqrt(std::fabs(x)) * std::log(x * x + 1);
}
Real NativeList(Real x, Real* out) {
    const Real s = std::sin(x);
    for (int k = 0; k < 5; ++k) out[k] = (k + 1) * s;
    return out[0];
}

const Formula kFormulas[] = {
    {"sin x + x^2/3", "sin x + x^2/3", NativeSinPoly},
    {"2x^3-4x+1", "2x^3-4x+1", NativeCubic},
    {"sqrt(abs(x))*ln(x^2+1)", "sqrt(abs(x))*ln(x^2+1)", NativeSqrtLn},
    {"(1,2,3,4,5)*sin x", "(1,2,3,4,5)*sin x", NativeList},
};

std::map<std::string, double> tree_ns, native_ns;

void BM_Tree(benchmark::State& state) {
    const Formula& f = kFormulas[state.range(0)];
    std::string error;
    int pos;
    ExprPtr e = ParseExpression(f.text, {}, true, false, error, pos);
    EvalResult results[8];
    for (auto _ : state) {
        for (int i = 0; i < kPoints; ++i) {
            SetXValue(-10 + i * 0.02L);
            e->EvaluateAll(results);
            benchmark::DoNotOptimize(results[0].Value);
        }
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
    state.SetLabel(f.name);
}

void BM_Native(benchmark::State& state) {
    const Formula& f = kFormulas[state.range(0)];
    Real out[8];
    // The point value goes through a volatile, as X goes through memory for the tree.
    volatile Real x;
    for (auto _ : state) {
        for (int i = 0; i < kPoints; ++i) {
            x = -10 + i * 0.02L;
            benchmark::DoNotOptimize(f.native(x, out));
        }
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
    state.SetLabel(f.name);
}

BENCHMARK(BM_Tree)->DenseRange(0, 3);
BENCHMARK(BM_Native)->DenseRange(0, 3);

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const double ns = r.GetAdjustedRealTime() / kPoints;
            const std::string name = r.benchmark_name();
            (name.rfind("BM_Tree", 0) == 0 ? tree_ns : native_ns)[r.report_label] = ns;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-28s %12s %12s %8s\n", "formula", "tree ns/pt", "native ns/pt", "ratio");
    for (const Formula& f : kFormulas) {
        if (!tree_ns.count(f.name) || !native_ns.count(f.name)) continue;
        std::printf("%-28s %12.1f %12.1f %8.2f\n", f.name, tree_ns[f.name], native_ns[f.name],
                    tree_ns[f.name] / native_ns[f.name]);
    }
    benchmark::Shutdown();
    return 0;
}
