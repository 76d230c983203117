// Point-by-point evaluation of parsed trees, and of their compiled form, against natively
// compiled long double code of the same formulas, measured in the same run. Prints ns per point
// for each and the ratios to native code (the median of each with --benchmark_repetitions).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "compiled_expression.h"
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

// ns per point by benchmark ("BM_Tree", ...) and formula index.
std::map<std::string, std::map<int, double>> ns;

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

// Keeps each benchmark's time per point: the median once repetitions give one, otherwise the
// single run (mean, standard deviation and the other aggregates are no times per point).
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const std::string& name = r.run_name.function_name;
            const int formula = std::stoi(r.run_name.args);
            const std::pair<std::string, int> key(name, formula);
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (median || (r.run_type == Run::RT_Iteration && !medians_.count(key))) {
                ns[name][formula] = r.GetAdjustedRealTime() / kPoints;
                if (median) medians_.insert(key);
            }
        }
    }

  private:
    std::set<std::pair<std::string, int>> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%-26s %8s %8s %8s %8s %8s\n", "ns per point", "tree", "compiled", "native",
                "tree/n", "comp/n");
    for (int k = 0; k < static_cast<int>(std::size(kFormulas)); ++k) {
        if (!ns["BM_Native"].count(k)) continue;
        const double native = ns["BM_Native"][k];
        const double tree = ns["BM_Tree"].count(k) ? ns["BM_Tree"][k] : 0;
        const double compiled = ns["BM_Compiled"].count(k) ? ns["BM_Compiled"][k] : 0;
        std::printf("%-26s %8.1f %8.1f %8.1f %8.2f %8.2f\n", kFormulas[k].name, tree, compiled,
                    native, tree / native, compiled / native);
    }
    benchmark::Shutdown();
    return 0;
}
