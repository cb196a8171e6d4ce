/*
 * Collects benchmark runs as the library reports them and turns them into a Markdown report.
 * ReportRuns stores the seconds of one iteration under the full benchmark name and passes the runs
 * on to the console. results() then looks the names up section by section, so it has to be called
 * after the runs and the names in it must match the registered ones, suffixes included. A
 * benchmark that did not run or ended in an error loses its table row and is listed at the end
 * instead.
 */
#include "markdownReport.h"

#include <cstdio>
#include <sstream>

namespace {

constexpr double frameBudget = 1.0 / 30;  // the play loop's pace
constexpr double dragTarget = 0.001;      // one drag frame of 1 000 squares
constexpr double readerTarget = 3;        // the game's reader against pugixml, same file

// The unit is picked from the unrounded value, so 0.0000125 s gives "12.5 µs" and 0.25 s gives
// "250.00 ms". Zero falls in the first case and prints as "0 ns".
std::string duration(double seconds) {
    char text[32];
    if (seconds < 1e-6) std::snprintf(text, sizeof text, "%.0f ns", seconds * 1e9);
    else if (seconds < 1e-3) std::snprintf(text, sizeof text, "%.1f µs", seconds * 1e6);
    else if (seconds < 1) std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    else std::snprintf(text, sizeof text, "%.2f s", seconds);
    return text;
}

// The format must hold exactly one floating-point conversion, since one double is all that is
// passed. A literal percent sign has to be doubled.
std::string number(double value, const char* format) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string verdict(bool met) { return met ? "**met**" : "**missed**"; }

}  // namespace

void markdownReport::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // Aggregates such as the mean of several repetitions come through the same call; they are
        // left out so that they don't replace a measured run.
        if (run.run_type != Run::RT_Iteration) continue;
        // Repetitions share a name, so the last one reported leaves its time here.
        result& r = byName[run.benchmark_name()];
        r.iterations = run.iterations;
        // The library reports time summed over all iterations: 0.5 s over 1000 iterations is
        // stored as 0.0005 s. A run with no iterations gets 0 rather than a division by zero.
        r.seconds = run.iterations > 0 ? run.real_accumulated_time / static_cast<double>(run.iterations) : 0;
        if (run.error_occurred) r.error = run.error_message;
    }
    ConsoleReporter::ReportRuns(runs);
}

// Gives null both for an unknown name and for a run that failed, so callers need a single test
// before they use the time. The pointer refers to the entry inside byName, not to a copy.
const markdownReport::result* markdownReport::find(const std::string& name) const {
    auto found = byName.find(name);
    if (found == byName.end() || !found->second.error.empty()) return nullptr;
    return &found->second;
}

std::string markdownReport::results() const {
    std::ostringstream md;
    std::vector<std::string> missing;
    // Records why a name has no figure. It is kept apart from find so that a later lookup of the
    // same name doesn't list it twice.
    auto note = [&](const std::string& name) {
        auto found = byName.find(name);
        if (found == byName.end()) missing.push_back(name + ": not run");
        else if (!found->second.error.empty()) missing.push_back(name + ": " + found->second.error);
    };

    md << "## Dragging\n\n"
          "One frame of play while a block is held with the pointer 40 pixels to its right: the 26\n"
          "one-pixel steps of the frame, each saving every square and pushing what stands in the way.\n"
          "*Blocks*: 2 by 2 squares on a grid, the held block pushing its neighbour. *Chain*: a row of\n"
          "single-square blocks, the held block pushing all the others.\n\n"
          "| Level | Squares | Time per frame | Share of the 33 ms frame | Growth from the size before |\n"
          "|---|---:|---:|---:|---:|\n";
    for (const char* shape : {"blocks", "chain"}) {
        // Starts again for each shape, so the first measured row of a shape has an empty growth
        // cell.
        const result* before = nullptr;
        for (int squares : {100, 1000, 10000}) {
            const std::string name = std::string("dragFrame/") + shape + "/" + std::to_string(squares) + "/manual_time";
            note(name);
            const result* r = find(name);
            if (!r) continue;
            // A frame of 0.5 ms takes 1.50 % of the frame budget. Growth is this time over the
            // previous row's: 6 ms after 0.5 ms prints "× 12.0".
            md << "| " << shape << " | " << squares << " | " << duration(r->seconds) << " | "
               << number(100 * r->seconds / frameBudget, "%.2f %%") << " | "
               << (before ? number(r->seconds / before->seconds, "× %.1f") : std::string("")) << " |\n";
            before = r;
        }
    }
    md << "\nTarget: a drag frame of 1 000 squares in under 1 ms.";
    for (const char* shape : {"blocks", "chain"}) {
        // These names were already noted in the loop above, so a missing one is just skipped here.
        const result* r = find(std::string("dragFrame/") + shape + "/1000/manual_time");
        if (r) md << " " << shape << ": " << duration(r->seconds) << ", " << verdict(r->seconds < dragTarget) << ".";
    }
    md << "\n\n";

    md << "## Reading level files\n\n"
          "The same level files read by the game's reader (`xml::item::load`) and by pugixml, from the\n"
          "file (`load_file`) and from the bytes already in memory (`load_buffer`); each time includes\n"
          "building the tree and throwing it away.\n\n"
          "| File | Game reader | pugixml load_file | Ratio | pugixml load_buffer | Ratio | Game reader speed |\n"
          "|---:|---:|---:|---:|---:|---:|---:|\n";
    // readerMet starts true and one ratio over the limit turns it false for good. readerMeasured
    // keeps that initial true from being printed as a success when no size was measured.
    bool readerMet = true, readerMeasured = false;
    // The byte counts are part of the benchmark names, so 1 MB is looked up with the suffix
    // "/1048576".
    const std::pair<long, const char*> sizes[] = {{1 << 10, "1 KB"}, {1 << 20, "1 MB"}, {10 << 20, "10 MB"}};
    for (auto [bytes, label] : sizes) {
        const std::string suffix = "/" + std::to_string(bytes);
        for (const char* reader : {"read/game", "read/pugixmlFile", "read/pugixmlBuffer"}) note(reader + suffix);
        const result* game = find("read/game" + suffix);
        const result* file = find("read/pugixmlFile" + suffix);
        const result* buffer = find("read/pugixmlBuffer" + suffix);
        // Both ratios need all three times, so one missing reader drops the whole row and keeps
        // this size out of the verdict.
        if (!game || !file || !buffer) continue;
        readerMeasured = true;
        const double ratio = game->seconds / file->seconds;
        readerMet = readerMet && ratio <= readerTarget;
        // The speed counts in units of 1024 × 1024 bytes: the 1 MB file read in 4 ms gives 250
        // MB/s.
        md << "| " << label << " | " << duration(game->seconds) << " | " << duration(file->seconds) << " | "
           << number(ratio, "× %.2f") << " | " << duration(buffer->seconds) << " | "
           << number(game->seconds / buffer->seconds, "× %.2f") << " | "
           << number(bytes / game->seconds / (1 << 20), "%.0f MB/s") << " |\n";
    }
    md << "\nTarget: the game's reader within 3 times pugixml's time on the same file (load_file): ";
    md << (readerMeasured ? verdict(readerMet) : std::string("not measured")) << ".\n\n";

    md << "## Scanning the level tree\n\n"
          "`levelFolder` over 100 packs of 8 levels: listing, sorting, loading the 100 cover pictures\n"
          "(200 by 200) and asking the completion record about every level.\n\n";
    note("catalogue/100x8");
    if (const result* r = find("catalogue/100x8"))
        md << "| Tree | Time per scan |\n|---|---:|\n| 100 packs × 8 levels | " << duration(r->seconds) << " |\n\n";

    md << "## Drawing\n\n"
          "`niveau::draw` of a level of 1 000 squares in a 640 by 640 window, under Xvfb with Mesa's\n"
          "software renderer: clearing, the background, every square's picture, and showing the frame.\n\n";
    note("draw/1000");
    // The share can pass 100 %: a 50 ms frame prints as 150 %.
    if (const result* r = find("draw/1000"))
        md << "| Level | Time per frame | Share of the 33 ms frame |\n|---|---:|---:|\n| 1 000 squares | "
           << duration(r->seconds) << " | " << number(100 * r->seconds / frameBudget, "%.0f %%") << " |\n\n";

    if (!missing.empty()) {
        md << "## Not measured\n\n";
        for (const std::string& m : missing) md << "- " << m << "\n";
        md << "\n";
    }
    return md.str();
}
