// Benchmark support: a console reporter that also keeps each benchmark's time per iteration, so
// that a benchmark binary can print its ratios against a baseline measured in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <set>
#include <string>
#include <vector>

class TRatioReporter : public benchmark::ConsoleReporter {
  public:
    // With --benchmark_repetitions a benchmark's median stands for it (the mean, standard
    // deviation and the other aggregates are no times per iteration); otherwise its run.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const std::string name = run.run_name.str();
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median) medians_.insert(name);
            if (median || (run.run_type == Run::RT_Iteration && !medians_.count(name)))
                time_[name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // The time per iteration (in the benchmark's unit) of the named run, its median with
    // repetitions; -1 when it did not run.
    double Time(const std::string& name) const {
        const auto it = time_.find(name);
        return it == time_.end() ? -1 : it->second;
    }

  private:
    std::map<std::string, double> time_;
    std::set<std::string> medians_;
};
