// The solver on a board of the generator's kind: a 9 by 9 box with eight dominoes, one of them to
// bring to a far corner, searched until 2 000 000 positions are stored.
#include "solver/search.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int inside = 9;
constexpr long long positions = 2000000;

cellBlock domino(int x, int y, bool across) {
    cellBlock b;
    b.squares = {{x, y}, across ? cell{x + 1, y} : cell{x, y + 1}};
    b.targets.resize(2);
    return b;
}

// Board cells 1 to 9 inside a border of fixed squares. The target lies deeper than the search
// reaches, so every run stores the full count.
cellLevel dominoBox() {
    cellLevel level;
    level.casex = level.casey = inside + 2;
    cellBlock border;
    border.movable = false;
    for (int x = 0; x < inside + 2; ++x)
        for (int y = 0; y < inside + 2; ++y)
            if (x == 0 || y == 0 || x == inside + 1 || y == inside + 1) border.squares.push_back({x, y});
    border.targets.resize(border.squares.size());
    level.blocks.push_back(border);

    cellBlock toBring = domino(1, 1, true);
    toBring.targets = {{{8, 9}}, {{9, 9}}};
    level.blocks.push_back(toBring);
    const struct {
        int x, y;
        bool across;
    } others[] = {{4, 2, true}, {7, 3, false}, {2, 4, false}, {5, 5, true}, {8, 6, true}, {3, 7, false}, {6, 8, true}};
    for (auto o : others) level.blocks.push_back(domino(o.x, o.y, o.across));
    return level;
}

void solveDominoBox(benchmark::State& state) {
    const cellLevel level = dominoBox();
    searchResult result;
    for (auto _ : state) result = solve(level, positions);
    if (result.outcome != searchResult::kind::stopped || result.states != positions) {
        state.SkipWithError("the search did not store the full count");
        return;
    }
    state.counters["positions"] = static_cast<double>(result.states);
    state.counters["bytesPerPosition"] = static_cast<double>(result.storedBytes) / static_cast<double>(result.states);
}

}  // namespace

BENCHMARK(solveDominoBox)->Name("solver/dominoBox")->Unit(benchmark::kMillisecond);
