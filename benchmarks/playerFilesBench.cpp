// What the browser reads of the player's files when it opens, with files no game writes: a best
// moves file of 4 million lines, a settings file of 100 MB, and a best moves file just under the
// size the game reads. Each iteration reads the file as the first visit of a run does: through a
// name of its own (a hard link), which the game has not read yet.
#include "catalogue/bestMoves.h"
#include "catalogue/playerSettings.h"
#include "catalogue/recordFile.h"
#include "scratchFolder.h"

#include <benchmark/benchmark.h>
#include <sstream>
#include <unistd.h>

namespace {

const scratchFolder& playerFolder() {
    static const scratchFolder folder(scratchFolder::aside);
    static bool made = false;
    if (made) return folder;
    made = true;
    makeFolder(folder.file("huge"));
    makeFolder(folder.file("limit"));
    std::string lines;
    for (int i = 0; i < 4'000'000; ++i)
        lines += "level/pack" + std::to_string(i % 97) + "/L" + std::to_string(i) + " 12\n";
    writeFile(folder.file("huge/bestMoves.sav"), lines);
    lines.resize(playerFileLimit);
    lines.resize(lines.rfind('\n') + 1);
    writeFile(folder.file("limit/bestMoves.sav"), lines);
    writeFile(folder.file("huge/settings.sav"), std::string(100u << 20, 'x'));
    return folder;
}

template <typename File>
void readFirstTime(benchmark::State& state, const std::string& name) {
    const std::string path = playerFolder().file(name);
    int visit = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string name = path + "." + std::to_string(visit++);
        ::link(path.c_str(), name.c_str());
        state.ResumeTiming();
        File file(name);
        std::ostringstream messages;
        file.read(messages);
        benchmark::DoNotOptimize(messages.str().size());
        state.PauseTiming();
        ::unlink(name.c_str());
        state.ResumeTiming();
    }
}

void bestMovesOf4MillionLines(benchmark::State& state) { readFirstTime<bestMoves>(state, "huge/bestMoves.sav"); }
void bestMovesAtTheLimit(benchmark::State& state) { readFirstTime<bestMoves>(state, "limit/bestMoves.sav"); }
void settingsOf100MB(benchmark::State& state) { readFirstTime<playerSettings>(state, "huge/settings.sav"); }

}  // namespace

BENCHMARK(bestMovesOf4MillionLines)->Name("playerFiles/bestMoves4M")->Unit(benchmark::kMillisecond);
BENCHMARK(bestMovesAtTheLimit)->Name("playerFiles/bestMovesLimit")->Unit(benchmark::kMillisecond);
BENCHMARK(settingsOf100MB)->Name("playerFiles/settings100MB")->Unit(benchmark::kMillisecond);
