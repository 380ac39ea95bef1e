#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

// The console reporter that also keeps each benchmark's real time by name
// (single runs, or the mean of repetitions), so a bench can print ratios
// against an anchor of the same run once all have run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs)
            if (r.aggregate_name.empty() || r.aggregate_name == "mean")
                times[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

// The main of a bench that prints ratios: runs the benchmarks the flags
// select, then ratios(times) with each one's time by name.
template <class Ratios>
int RunWithRatios(int argc, char** argv, Ratios&& ratios) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::forward<Ratios>(ratios)(reporter.times);
    benchmark::Shutdown();
    return 0;
}
