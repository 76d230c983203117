// Point-by-point evaluation of parsed trees, and of their compiled form, against natively
// compiled long double code of the same formulas, measured in the same run. Prints ns per point
// for each and the ratios to native code (the median of each with --benchmark_repetitions).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "compiled_expression.h"
#include "data_list.h"
#include "parse_expression.h"
#include "ratio_reporter.h"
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

void BM_Compiled(benchmark::State& state) {
    const Formula& f = kFormulas[state.range(0)];
    std::string error;
    int pos;
    ExprPtr e = ParseExpression(f.text, {}, true, false, error, pos);
    TCompiledExpression compiled(*e);
    EvalResult results[8];
    for (auto _ : state) {
        for (int i = 0; i < kPoints; ++i) {
            SetXValue(-10 + i * 0.02L);
            compiled.EvaluateAll(results);
            benchmark::DoNotOptimize(results[0].Value);
        }
    }
    state.SetItemsProcessed(state.iterations() * kPoints);
    state.SetLabel(std::string(f.name) + (compiled.IsCompiled() ? "" : " (tree)"));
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
BENCHMARK(BM_Compiled)->DenseRange(0, 3);
BENCHMARK(BM_Native)->DenseRange(0, 3);

// ns per point of one benchmark on formula k; 0 when it did not run.
double NsPerPoint(const TRatioReporter& r, const char* benchmark, int k) {
    const double t = r.Time(std::string(benchmark) + "/" + std::to_string(k));
    return t < 0 ? 0 : t / kPoints;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-26s %8s %8s %8s %8s %8s\n", "ns per point", "tree", "compiled", "native",
                "tree/n", "comp/n");
    for (int k = 0; k < static_cast<int>(std::size(kFormulas)); ++k) {
        const double native = NsPerPoint(reporter, "BM_Native", k);
        if (native <= 0) continue;
        const double tree = NsPerPoint(reporter, "BM_Tree", k);
        const double compiled = NsPerPoint(reporter, "BM_Compiled", k);
        std::printf("%-26s %8.1f %8.1f %8.1f %8.2f %8.2f\n", kFormulas[k].name, tree, compiled,
                    native, tree / native, compiled / native);
    }
    benchmark::Shutdown();
    return 0;
}
