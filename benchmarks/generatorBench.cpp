// The generator as the Endless pack runs it: candidates measured a second on a hard traffic
// board, the time to make a level of each difficulty from the shipped pack, each made once (a
// code's level is made the same way every time, so one run is its time), and a row of Hard and
// Expert codes, with the wait for a level they give.
#include <benchmark/benchmark.h>

#include "generator/climb.h"
#include "endless/endlessLevel.h"

#include <algorithm>
#include <chrono>
#include <string>

namespace {

const std::string endlessPack = std::string(BENCH_DATA_DIR) + "/level/pack7-Endless/";

void candidatesPerSecond(benchmark::State& state) {
    const endlessDescription hard = readEndlessFolder(endlessPack + "3-Hard");
    long long candidates = 0;
    for (auto _ : state) {
        climbSettings settings;
        settings.seconds = 0;
        settings.threads = 1;
        settings.seed = 5;
        settings.candidates = 2000;
        settings.maxStates = effortOf(difficulty::hard).maxStates;
        const climbResult result = climb(hard.boards.front(), settings);
        candidates += result.candidates;
    }
    state.counters["candidates"] = benchmark::Counter(static_cast<double>(candidates), benchmark::Counter::kIsRate);
}

void makeLevel(benchmark::State& state, const char* folder, char letter) {
    const endlessDescription description = readEndlessFolder(endlessPack + folder);
    int par = 0;
    for (auto _ : state) {
        const endlessResult made = makeEndlessLevel(description, {letter, 1});
        par = made.found ? made.par : -1;
    }
    state.counters["par"] = par;
}

// Codes 1 to 12 of a folder one after another, as a player who chooses the level again and again
// meets them: a code that finds no level costs its time too, and the game goes on to the next one.
void codesInARow(benchmark::State& state, const char* folder, char letter) {
    const endlessDescription description = readEndlessFolder(endlessPack + folder);
    const int codes = 12;
    int made = 0;
    double total = 0, longest = 0;
    for (auto _ : state) {
        made = 0;
        total = longest = 0;
        for (int seed = 1; seed <= codes; ++seed) {
            const auto begin = std::chrono::steady_clock::now();
            const endlessResult result = makeEndlessLevel(description, {letter, static_cast<unsigned long long>(seed)});
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            total += seconds;
            longest = std::max(longest, seconds);
            if (result.found) ++made;
        }
    }
    state.counters["codes"] = codes;
    state.counters["made"] = made;
    state.counters["longest"] = longest;
    state.counters["perLevel"] = made > 0 ? total / made : 0;
}

}  // namespace

// The search runs on threads of its own, so only the clock tells its speed.
BENCHMARK(candidatesPerSecond)->Name("generate/candidates")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(makeLevel, easy, "1-Easy", 'E')->Name("generate/easy")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(makeLevel, hard, "3-Hard", 'H')->Name("generate/hard")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(makeLevel, expert, "4-Expert", 'X')->Name("generate/expert")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(codesInARow, hard, "3-Hard", 'H')
    ->Name("generate/codes/hard")
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(codesInARow, expert, "4-Expert", 'X')
    ->Name("generate/codes/expert")
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
