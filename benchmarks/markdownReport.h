#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

// Prints the runs as the console reporter does and keeps them, so that the results can be
// written as tables, with the targets, once every benchmark has run.
class markdownReport : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    // The results section of docs/performance.md.
    std::string results() const;

private:
    struct result {
        double seconds = 0;           // on the clock, per iteration
        double processorSeconds = 0;  // of the measuring thread, per iteration
        long long iterations = 0;
        std::string error;
        std::string counters;  // the figure a benchmark counts itself, as the report writes it
    };
    std::map<std::string, result> byName;

    const result* find(const std::string& name) const;
};
