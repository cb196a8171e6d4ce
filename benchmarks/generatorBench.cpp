// The generator as the Endless pack runs it: candidates judged by their families a second on the
// Hard folder's first board, the time to make the level of code 1 of three difficulties (a code's
// level is made the same way every time, so one run is its time), and codes 1 to 50 of every
// difficulty made one after another, with the wait for each level and the twins among them.
#include <benchmark/benchmark.h>

#include "endless/endlessLevel.h"
#include "generator/canonicalLevel.h"
#include "generator/familyStart.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <string>

namespace {

const std::string endlessPack = std::string(BENCH_DATA_DIR) + "/level/pack7-Endless/";

void familiesPerSecond(benchmark::State& state) {
    const endlessDescription hard = readEndlessFolder(endlessPack + "3-Hard");
    const pieceSet& board = hard.boards.front();
    long long families = 0, positions = 0;
    for (auto _ : state) {
        randomSource random(5);
        for (int i = 0; i < 100; ++i) {
            const candidateFamily family =
                familyOf(board, randomLayout(board, random), effortOf(difficulty::hard).maxPositions);
            positions += family.positions;
            ++families;
        }
    }
    state.counters["candidates"] = benchmark::Counter(static_cast<double>(families), benchmark::Counter::kIsRate);
    state.counters["positions"] = benchmark::Counter(static_cast<double>(positions), benchmark::Counter::kIsRate);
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

// Codes 1 to 50 of a folder one after another, as a player who chooses the level again and again
// meets them: each code's wait, how many made a level in range, how many had to widen their
// search to other boards, and how many gave a puzzle an earlier code gave (a twin).
void codesInARow(benchmark::State& state, const char* folder, char letter) {
    const endlessDescription description = readEndlessFolder(endlessPack + folder);
    const int codes = 50;
    int inRange = 0, widened = 0, twins = 0;
    double total = 0, longest = 0;
    for (auto _ : state) {
        inRange = widened = twins = 0;
        total = longest = 0;
        std::set<std::string> puzzles;
        for (int seed = 1; seed <= codes; ++seed) {
            const auto begin = std::chrono::steady_clock::now();
            const endlessResult result = makeEndlessLevel(description, {letter, static_cast<unsigned long long>(seed)});
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            total += seconds;
            longest = std::max(longest, seconds);
            if (result.found && result.inRange) ++inRange;
            if (result.rounds > 1) ++widened;
            if (result.found && !puzzles.insert(canonicalForm(buildLevel(result.set, result.best))).second) ++twins;
        }
    }
    state.counters["codes"] = codes;
    state.counters["inRange"] = inRange;
    state.counters["widened"] = widened;
    state.counters["twins"] = twins;
    state.counters["longest"] = longest;
    state.counters["average"] = total / codes;
}

}  // namespace

// The search runs on threads of its own, so only the clock tells its speed.
BENCHMARK(familiesPerSecond)->Name("generate/candidates")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(makeLevel, easy, "1-Easy", 'E')->Name("generate/easy")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(makeLevel, hard, "3-Hard", 'H')->Name("generate/hard")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(makeLevel, expert, "4-Expert", 'X')->Name("generate/expert")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(codesInARow, easy, "1-Easy", 'E')
    ->Name("generate/codes/easy")
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(codesInARow, medium, "2-Medium", 'M')
    ->Name("generate/codes/medium")
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(codesInARow, hard, "3-Hard", 'H')
    ->Name("generate/codes/hard")
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(codesInARow, expert, "4-Expert", 'X')
    ->Name("generate/codes/expert")
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
