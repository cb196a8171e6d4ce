// A scan of the level tree: 100 packs of 8 levels, every pack with a cover picture, every level
// with its description and preview, one level in eight recorded as solved.
#include "catalogue/fileList.h"
#include "catalogue/sauvegarde.h"
#include "scratchFolder.h"

#include <SFML/Graphics/Image.hpp>
#include <benchmark/benchmark.h>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr int packs = 100;
constexpr int levelsPerPack = 8;

// Pads to three digits, so 7 with "pack" gives "pack007". n must lie between 0 and 999: a fourth
// digit would make the unsigned subtraction wrap around.
std::string numbered(const char* prefix, int n) {
    std::string digits = std::to_string(n);
    return prefix + std::string(3 - digits.size(), '0') + digits;
}

// Built on the first call and shared afterwards, because the library may call the benchmark
// function several times while it settles the iteration count. A second build would also add the
// solved levels to levelList again.
const scratchFolder& levelTree() {
    static const scratchFolder tree(scratchFolder::aside);
    static bool made = false;
    if (made) return tree;
    made = true;
    const std::string picture = tree.path() + "/cover.png";
    sf::Image cover;
    cover.create(200, 200, sf::Color(40, 90, 160));
    cover.saveToFile(picture);
    sf::Image snapshot;
    snapshot.create(64, 48, sf::Color(200, 200, 200));
    snapshot.saveToFile(tree.path() + "/snapshot.png");
    for (int p = 0; p < packs; ++p) {
        // Kept relative to the tree's root, since this form goes into levelList and the scan runs
        // from inside the tree.
        const std::string pack = "level/" + numbered("pack", p);
        fs::create_directories(tree.path() + "/" + pack);
        fs::copy_file(picture, tree.path() + "/" + pack + "/cover.png");
        for (int l = 0; l < levelsPerPack; ++l) {
            const std::string levelPath = pack + "/" + numbered("level", l);
            fs::create_directories(tree.path() + "/" + levelPath);
            fs::copy_file(tree.path() + "/snapshot.png", tree.path() + "/" + levelPath + "/snapshot.png");
            writeFile(tree.path() + "/" + levelPath + "/level.xml", "<block><carre x=\"1\" y=\"1\"/></block>");
            // One solved level per pack, which is the count scanCatalogue checks at the end.
            if (l == 0) sauvegarde::levelList.push_back(levelPath);
        }
    }
    return tree;
}

void scanCatalogue(benchmark::State& state) {
    const workingDirectory inTree(levelTree().path());
    std::size_t solved = 0;
    for (auto _ : state) {
        levelFolder catalogue;
        // Reset for each scan, so the final check sees the last scan's count and not a sum over
        // iterations.
        solved = 0;
        for (const pack& p : catalogue.packs)
            for (const level& l : p.levels) solved += l.terminated;
        benchmark::DoNotOptimize(catalogue.packs.size());
    }
    // With one solved level in each of the 100 packs, any total other than 100 turns the run into
    // an error instead of a time.
    if (solved != packs) state.SkipWithError("the scan did not find the solved levels");
}

}  // namespace

BENCHMARK(scanCatalogue)->Name("catalogue/100x8")->Unit(benchmark::kMillisecond);
