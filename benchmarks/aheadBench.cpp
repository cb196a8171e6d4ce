// Frames of play while the next generated level is made ahead, as the game does while a generated
// level is played: a loop paced at 30 frames a second, each frame a drag frame on the chain of
// 1 000 squares, alone and then beside the maker making Expert codes one after another at the
// lowest priority on the two threads the game gives it. A frame is late when it ends after its
// 33 ms; the wake-up delay is how long after its tick the frame could start (the pacing sleep's
// overshoot, and any wait for the processor).
#include "benchLevels.h"
#include "scratchFolder.h"

#include "endless/endlessMaker.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <sstream>
#include <thread>
#include <tuple>
#include <vector>

namespace {

using clock_type = std::chrono::steady_clock;
constexpr std::chrono::microseconds frameBudget(33333);

void framesWhileMakingAhead(benchmark::State& state) {
    const bool making = state.range(0) != 0;
    niveau level;
    makeChainLevel(level, 1000);
    heldDrag drag(level);

    scratchFolder kept(scratchFolder::aside);
    const endlessDescription expert = readEndlessFolder(std::string(BENCH_DATA_DIR) + "/level/pack7-Endless/4-Expert");
    std::unique_ptr<endlessMaker> maker;
    unsigned long long code = 1;
    int made = 0, late = 0;
    std::vector<double> delays;

    clock_type::time_point tick = clock_type::now();
    for (auto _ : state) {
        if (making && (!maker || maker->finished())) {
            made += maker && maker->succeeded();
            const levelCode next{'X', code++};
            maker = std::make_unique<endlessMaker>(expert, next, kept.path() + "/" + next.text(), true);
        }
        tick += frameBudget;
        std::this_thread::sleep_until(tick);
        const clock_type::time_point woke = clock_type::now();
        drag.reset();
        drag.frame();
        const clock_type::time_point end = clock_type::now();
        delays.push_back(std::chrono::duration<double>(woke - tick).count());
        late += end - tick > frameBudget;
        state.SetIterationTime(std::chrono::duration<double>(end - woke).count());
    }
    maker.reset();
    std::sort(delays.begin(), delays.end());
    const double p99 = delays.empty() ? 0 : delays[std::min(delays.size() - 1, delays.size() * 99 / 100)];
    state.counters["frames"] = static_cast<double>(delays.size());
    state.counters["late"] = late;
    state.counters["delayP99"] = p99;
    state.counters["delayMax"] = delays.empty() ? 0 : delays.back();
    state.counters["levelsMade"] = made;
}

}  // namespace

// Ten seconds of frames each way.
BENCHMARK(framesWhileMakingAhead)
    ->Name("ahead/frames")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
