// Runs every benchmark and, given --markdown=FILE, writes the results as tables to FILE.
#include "markdownReport.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <fstream>
#include <iostream>
#include <malloc.h>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // Memory given back by one repetition stays with the process for the next, as in a game that
    // has been running a while. Otherwise every large read starts on fresh pages, and on a virtual
    // machine their first touch costs more than the reading itself.
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);

    std::string markdownFile;
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--markdown=", 11) == 0) markdownFile = argv[i] + 11;
        else rest.push_back(argv[i]);
    }
    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    if (benchmark::ReportUnrecognizedArguments(restCount, rest.data())) return 1;

    markdownReport report;
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();

    if (!markdownFile.empty()) {
        std::ofstream out(markdownFile, std::ios::trunc);
        out << report.results();
        if (!out) {
            std::cerr << "cannot write " << markdownFile << "\n";
            return 1;
        }
    }
    return 0;
}
