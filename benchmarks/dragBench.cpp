// One frame of dragging: the held block's pointer 40 pixels to the right of the drag point, so the
// frame makes its full 26 one-pixel steps, pushing what stands in the way.
#include "benchLevels.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <iterator>
#include <sstream>
#include <tuple>
#include <vector>

namespace {

// Processor time of this thread: on a shared machine, the frame's own cost.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void dragFrame(benchmark::State& state, void (*makeLevel)(niveau&, int)) {
    const int squares = static_cast<int>(state.range(0));
    niveau level;
    makeLevel(level, squares);

    const int secondX = std::next(level.blocks.begin())->carres.front().x;
    heldDrag drag(level);
    if (!drag.picked()) {
        state.SkipWithError("the first block was not picked");
        return;
    }
    const int pressX = drag.pressX;

    double processorSeconds = 0;
    for (auto _ : state) {
        drag.reset();
        const auto begin = std::chrono::steady_clock::now();
        const double processorBegin = threadSeconds();
        drag.frame();
        processorSeconds += threadSeconds() - processorBegin;
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    }
    // Both levels are built so that the second block stands right of the first and is pushed.
    const carre& pushed = std::next(level.blocks.begin())->carres.front();
    if (level.anchorX != pressX + 26) state.SkipWithError("the frame did not make 26 steps");
    else if (pushed.x != secondX + 26) state.SkipWithError("the second block was not pushed along");
    state.counters["blocks"] = static_cast<double>(level.blocks.size());
    state.counters["processor"] = benchmark::Counter(processorSeconds, benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK_CAPTURE(dragFrame, blocks, makeScatteredLevel)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(dragFrame, chain, makeChainLevel)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
