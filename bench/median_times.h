// A console reporter that also keeps each benchmark's time in milliseconds (the median when
// repetitions are asked for), so that a benchmark's main can print ratios of the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <set>
#include <string>
#include <vector>

class TMedianTimes : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const std::string& name = r.run_name.function_name;
            if (r.run_type == Run::RT_Iteration && !medians_.count(name)) {
                ms_[name] = r.GetAdjustedRealTime();
            } else if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                ms_[name] = r.GetAdjustedRealTime();
                medians_.insert(name);
            }
        }
    }
    // Milliseconds per iteration, or 0 for a benchmark that did not run.
    double Ms(const std::string& name) const {
        const auto it = ms_.find(name);
        return it == ms_.end() ? 0 : it->second;
    }

  private:
    std::map<std::string, double> ms_;
    std::set<std::string> medians_;
};
