// Benchmark support: a console reporter that also keeps each benchmark's time per iteration, so
// that a benchmark binary can print its ratios against a baseline measured in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class TRatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                time_[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // The time per iteration (in the benchmark's unit) of the named run; -1 when it did not run.
    double Time(const std::string& name) const {
        const auto it = time_.find(name);
        return it == time_.end() ? -1 : it->second;
    }

  private:
    std::map<std::string, double> time_;
};
