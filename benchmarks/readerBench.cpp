// Reading level files of 1 KB, 1 MB and 10 MB with the game's reader and, on the same bytes,
// with pugixml: from the file as the game reads, and from memory.
#include "levelFiles.h"
#include "scratchFolder.h"
#include "xml/xml.h"

#include <benchmark/benchmark.h>
#include <iterator>
#include <map>
#include <pugixml.hpp>
#include <stdexcept>

namespace {

// One generated file kept in both forms: path serves the readers that open a file, bytes serves
// the in-memory reader and the throughput figures.
struct levelFile {
    std::string path;
    std::string bytes;
};

// Makes the file for a size on the first request and returns the stored one afterwards, so the
// three benchmarks read identical input. The reference stays valid while other sizes are added,
// because std::map does not move its elements.
const levelFile& fileOfSize(std::size_t size) {
    static const scratchFolder folder(scratchFolder::aside);
    static std::map<std::size_t, levelFile> files;
    auto found = files.find(size);
    if (found != files.end()) return found->second;
    levelFile& made = files[size];
    made.bytes = levelFileText(size);
    made.path = folder.path() + "/level-" + std::to_string(size) + ".xml";
    writeFile(made.path, made.bytes);
    // Both readers must see the same document, or the comparison means nothing.
    xml::item game;
    game.load(made.path);
    pugi::xml_document other;
    other.load_file(made.path.c_str());
    const auto children = other.children();
    // Compares only the number of top-level nodes; differences deeper in the tree pass unnoticed.
    if (static_cast<std::size_t>(std::distance(children.begin(), children.end())) != game.subItems.size())
        throw std::runtime_error("the two readers disagree on " + made.path);
    return made;
}

// The file is fetched before the loop, which keeps its generation out of the timing. Building and
// destroying the tree are both timed.
void readWithGame(benchmark::State& state) {
    const levelFile& file = fileOfSize(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        xml::item document;
        document.load(file.path);
        benchmark::DoNotOptimize(document.subItems.size());
    }
    // Uses the real length of the text, not the requested size: 100 iterations over 1024 bytes
    // count as 102400.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.bytes.size()));
}

void readWithPugixmlFile(benchmark::State& state) {
    const levelFile& file = fileOfSize(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        pugi::xml_document document;
        // Returning at once keeps a failed parse from being reported as a fast one.
        if (!document.load_file(file.path.c_str())) {
            state.SkipWithError("pugixml refused the file");
            return;
        }
        benchmark::DoNotOptimize(document.first_child());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.bytes.size()));
}

// load_buffer parses a private copy, so file.bytes stays unchanged for the next iteration, and the
// copying is part of the measured time.
void readWithPugixmlBuffer(benchmark::State& state) {
    const levelFile& file = fileOfSize(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        pugi::xml_document document;
        if (!document.load_buffer(file.bytes.data(), file.bytes.size())) {
            state.SkipWithError("pugixml refused the bytes");
            return;
        }
        benchmark::DoNotOptimize(document.first_child());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.bytes.size()));
}

}  // namespace

// The arguments are byte counts, 1024, 1048576 and 10485760, read through state.range(0). Keep
// them equal in all three registrations, or the results no longer compare.
BENCHMARK(readWithGame)->Name("read/game")->Arg(1 << 10)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(readWithPugixmlFile)
    ->Name("read/pugixmlFile")
    ->Arg(1 << 10)
    ->Arg(1 << 20)
    ->Arg(10 << 20)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(readWithPugixmlBuffer)
    ->Name("read/pugixmlBuffer")
    ->Arg(1 << 10)
    ->Arg(1 << 20)
    ->Arg(10 << 20)
    ->Unit(benchmark::kMicrosecond);
