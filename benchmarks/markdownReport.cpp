/*
 * Gathers benchmark runs while they are reported and writes them up as a Markdown report that
 * opens with a table of targets. ReportRuns stores clock time, processor time and counters by full
 * benchmark name, then lets the console reporter print as usual. results() reads that store
 * afterwards, so it belongs after the last run. It writes the detailed sections first and collects
 * a summary row beside each judged figure, then puts the summary in front. Names without a usable
 * result are gathered on the way and listed after the sections.
 */
#include "markdownReport.h"

#include <cstdio>
#include <sstream>

namespace {

constexpr double frameBudget = 1.0 / 30;   // the play loop's pace
constexpr double dragTarget = 0.001;       // one drag frame of 1 000 squares
constexpr double readerTarget = 3;         // the game's reader against pugixml, same file
// A lower bound, unlike the other limits here: the speed must reach it, while times, ratios and
// bytes must stay under or at theirs.
constexpr double solverSpeedTarget = 2e6;  // stored positions a second, one core
constexpr double solverBytesTarget = 32;   // bytes a stored position

// Compares before rounding, so the value itself picks the unit: 0.0008 s prints as "800.0 µs" and
// 0.0012 s as "1.20 ms".
std::string duration(double seconds) {
    char text[32];
    if (seconds < 1e-6) std::snprintf(text, sizeof text, "%.0f ns", seconds * 1e9);
    else if (seconds < 1e-3) std::snprintf(text, sizeof text, "%.1f µs", seconds * 1e6);
    else if (seconds < 1) std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    else std::snprintf(text, sizeof text, "%.2f s", seconds);
    return text;
}

// Expects a format with a single floating-point conversion; whole counts are therefore passed as
// doubles and printed with "%.0f".
std::string number(double value, const char* format) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string verdict(bool met) { return met ? "**met**" : "**missed**"; }

}  // namespace

void markdownReport::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // Skips the mean, median and similar aggregates, which would otherwise be stored beside or
        // over the measured runs.
        if (run.run_type != Run::RT_Iteration) continue;
        // The name includes the suffixes the library adds, such as "/manual_time" or
        // "/iterations:1", and results() has to spell them the same way. A repeated run overwrites
        // the figures of the one before it.
        result& r = byName[run.benchmark_name()];
        r.iterations = run.iterations;
        // The accumulated times cover all iterations, so they are divided down to one. The
        // fallback of 1 avoids dividing by zero when a run stopped before its first iteration.
        const double n = run.iterations > 0 ? static_cast<double>(run.iterations) : 1;
        r.seconds = run.real_accumulated_time / n;
        r.processorSeconds = run.cpu_accumulated_time / n;
        // A benchmark that times part of each iteration by hand counts that part's processor time.
        auto own = run.counters.find("processor");
        // dragFrame's counter is flagged as an average over iterations and the library has already
        // applied that, so it must not be divided by n again.
        if (own != run.counters.end()) r.processorSeconds = own->second.value;
        // Counters arrive finished: rates are already per second and averages per iteration.
        for (const auto& [name, counter] : run.counters) r.counters[name] = counter.value;
        // A message stored here makes find hide the entry, whatever times were saved with it.
        if (run.error_occurred) r.error = run.error_message;
    }
    ConsoleReporter::ReportRuns(runs);
}

// Null stands for both "not run" and "failed"; note tells the two apart for the reader. The
// returned pointer leads into byName, so it is meant for use while the report is being written.
const markdownReport::result* markdownReport::find(const std::string& name) const {
    auto found = byName.find(name);
    if (found == byName.end() || !found->second.error.empty()) return nullptr;
    return &found->second;
}

std::string markdownReport::results() const {
    std::ostringstream md;
    // Filled while the sections below are written, because the figures are worked out there, but
    // printed ahead of them.
    std::vector<std::string> summary;  // rows of the targets table
    std::vector<std::string> missing;
    // Called once for each expected name, next to the first lookup. Lookups repeated later go
    // through find alone, which keeps the list free of duplicates.
    auto note = [&](const std::string& name) {
        auto found = byName.find(name);
        if (found == byName.end()) missing.push_back(name + ": not run");
        else if (!found->second.error.empty()) missing.push_back(name + ": " + found->second.error);
    };

    md << "## Dragging\n\n"
          "One frame of play while a block is held with the pointer 40 pixels to its right: the 26\n"
          "one-pixel steps of the frame, each saving every square and pushing what stands in the way.\n"
          "*Blocks*: blocks of 2 by 2 squares on a grid, the held block pushing its neighbour. *Chain*:\n"
          "a row of single-square blocks, the held block pushing all the others.\n\n"
          "| Level | Squares | On the clock | Processor time | Share of the 33 ms frame | Growth from the size before "
          "|\n"
          "|---|---:|---:|---:|---:|---:|\n";
    for (const char* shape : {"blocks", "chain"}) {
        // Reset for each shape, so blocks are not compared with chains and the first measured row
        // shows no growth.
        const result* before = nullptr;
        for (int squares : {100, 1000, 10000}) {
            const std::string name = std::string("dragFrame/") + shape + "/" + std::to_string(squares) + "/manual_time";
            note(name);
            const result* r = find(name);
            if (!r) continue;
            // Share and growth use processor time, not the clock column beside them. A frame of
            // 0.8 ms of processor time is 2.40 % of the budget.
            md << "| " << shape << " | " << squares << " | " << duration(r->seconds) << " | "
               << duration(r->processorSeconds) << " | " << number(100 * r->processorSeconds / frameBudget, "%.2f %%")
               << " | " << (before ? number(r->processorSeconds / before->processorSeconds, "× %.1f") : std::string(""))
               << " |\n";
            before = r;
        }
    }
    md << "\nTarget: a drag frame of 1 000 squares in under 1 ms of processor time.";
    for (const char* shape : {"blocks", "chain"}) {
        const result* r = find(std::string("dragFrame/") + shape + "/1000/manual_time");
        if (!r) continue;
        // Built once and used both in the section's text and in the targets table, so the two
        // can't disagree. The limit itself doesn't pass: exactly 1 ms is a miss.
        const std::string figure = duration(r->processorSeconds) + ", " + verdict(r->processorSeconds < dragTarget);
        md << " " << shape << ": " << figure << ".";
        summary.push_back(std::string("| A drag frame of 1 000 squares under 1 ms (") + shape + ") | " + figure + " |");
    }
    md << "\n\n";

    md << "## Reading level files\n\n"
          "The same level files read by the game's reader (`xml::item::load`) and by pugixml, from the\n"
          "file (`load_file`) and from the bytes already in memory (`load_buffer`); each time includes\n"
          "building the tree and throwing it away. Processor times; ratios are the game's reader's time\n"
          "over pugixml's.\n\n"
          "| File | Game reader | pugixml load_file | Ratio | pugixml load_buffer | Ratio | Game reader speed |\n"
          "|---:|---:|---:|---:|---:|---:|---:|\n";
    // One size over the limit makes the verdict a miss for good. The second flag separates a
    // target that held from one that no size was able to test.
    bool readerMet = true, readerMeasured = false;
    std::string ratios;
    // The numbers are bytes and form the end of the benchmark names: "10 MB" is looked up as
    // "/10485760".
    const std::pair<long, const char*> sizes[] = {{1 << 10, "1 KB"}, {1 << 20, "1 MB"}, {10 << 20, "10 MB"}};
    for (auto [bytes, label] : sizes) {
        const std::string suffix = "/" + std::to_string(bytes);
        for (const char* reader : {"read/game", "read/pugixmlFile", "read/pugixmlBuffer"}) note(reader + suffix);
        const result* game = find("read/game" + suffix);
        const result* file = find("read/pugixmlFile" + suffix);
        const result* buffer = find("read/pugixmlBuffer" + suffix);
        // A size counts toward the verdict when all three readers have a time, since the row
        // compares them with one another.
        if (!game || !file || !buffer) continue;
        readerMeasured = true;
        // Judged against load_file, which starts from the file as well; the load_buffer ratio is
        // shown in the table but doesn't affect the target. With 5 ms against 2 ms the ratio is
        // 2.5 and the target is met.
        const double ratio = game->processorSeconds / file->processorSeconds;
        readerMet = readerMet && ratio <= readerTarget;
        // Joins the sizes for the summary row, for example "1 KB × 2.10, 1 MB × 1.80"; the comma
        // is left out before the first entry.
        ratios += std::string(ratios.empty() ? "" : ", ") + label + " " + number(ratio, "× %.2f");
        // The speed is in units of 1024 × 1024 bytes a second of processor time, so 10 MB read in
        // 50 ms shows as 200 MB/s.
        md << "| " << label << " | " << duration(game->processorSeconds) << " | " << duration(file->processorSeconds)
           << " | " << number(ratio, "× %.2f") << " | " << duration(buffer->processorSeconds) << " | "
           << number(game->processorSeconds / buffer->processorSeconds, "× %.2f") << " | "
           << number(bytes / game->processorSeconds / (1 << 20), "%.0f MB/s") << " |\n";
    }
    md << "\nTarget: the game's reader within 3 times pugixml's time on the same file (load_file), at\n"
          "every size: "
       << (readerMeasured ? verdict(readerMet) : std::string("not measured")) << ".\n\n";
    // Without a single complete size there is no ratio to show, so the targets table gets no row.
    if (readerMeasured)
        summary.push_back("| The game's reader within 3 times pugixml's time on the same file | " + ratios + ", " +
                          verdict(readerMet) + " |");

    md << "## Scanning the level tree\n\n"
          "`levelFolder` over 100 packs of 8 levels: listing, sorting, loading the 100 cover pictures\n"
          "(200 by 200) and asking the completion record about every level.\n\n";
    note("catalogue/100x8");
    if (const result* r = find("catalogue/100x8"))
        md << "| Tree | On the clock | Processor time |\n|---|---:|---:|\n| 100 packs × 8 levels | "
           << duration(r->seconds) << " | " << duration(r->processorSeconds) << " |\n\n";

    md << "## Reading the player's files\n\n"
          "What the browser reads of the player's files when it opens, from files no game writes, each\n"
          "read as at a first visit. The game reads a player file of at most 8 MiB (settings: 64 KiB),\n"
          "and says in one line that a larger one is left alone.\n\n";
    {
        // Pairs the registered benchmark name with the words shown in the table.
        const struct {
            const char* name;
            const char* said;
        } files[] = {{"playerFiles/bestMoves4M", "`bestMoves.sav` of 4 million lines (refused by size)"},
                     {"playerFiles/settings100MB", "`settings.sav` of 100 MB (refused by size)"},
                     {"playerFiles/bestMovesLimit", "`bestMoves.sav` just under 8 MiB (read)"}};
        md << "| File | On the clock |\n|---|---:|\n";
        double total = 0;
        // The target is about the three files together, so a total with one of them missing must
        // not be judged: it would look faster than it is.
        bool all = true;
        for (const auto& f : files) {
            note(f.name);
            const result* r = find(f.name);
            if (r) total += r->seconds;
            all = all && r;
            // Unlike the other tables, a file without a result keeps its row and says so there,
            // besides being noted as missing.
            md << "| " << f.said << " | " << (r ? duration(r->seconds) : std::string("not measured")) << " |\n";
        }
        // The three times are added and compared with 2 s: 0.3 s, 0.1 s and 0.9 s make 1.3 s,
        // which meets the target.
        md << "\nTarget: the browser opens within 2 s of the splash with such files: "
           << (all ? verdict(total < 2) : std::string("not measured")) << ".\n\n";
        if (all)
            summary.push_back(
                "| The browser opens within 2 s with a 4-million-line best moves file and a 100 MB settings "
                "file | " +
                duration(total) + " for all three files, " + verdict(total < 2) + " |");
    }

    md << "## Drawing\n\n"
          "`niveau::draw` of a level of 1 000 squares in a 640 by 640 window, under Xvfb with Mesa's\n"
          "software renderer: clearing, the background, every square's picture, and showing the frame.\n"
          "The drawing itself runs in the renderer's threads and the X server, so the time on the clock\n"
          "is the one that counts.\n\n";
    note("draw/1000");
    // One lookup guards the table and the summary row, so a machine without a display gets
    // neither, just the entry in the list of missing results.
    if (const result* r = find("draw/1000")) {
        md << "| Level | On the clock | Share of the 33 ms frame |\n|---|---:|---:|\n| 1 000 squares | "
           << duration(r->seconds) << " | " << number(100 * r->seconds / frameBudget, "%.0f %%") << " |\n\n";
        summary.push_back("| Drawing a frame of 1 000 squares within the 33 ms frame | " + duration(r->seconds) + ", " +
                          verdict(r->seconds < frameBudget) + " |");
    }

    md << "## Solving\n\n"
          "`solve` on a board of the generator's kind: a 9 by 9 box inside a border of fixed squares with\n"
          "eight dominoes (four lying, three standing, and one lying to bring to the far corner, deeper\n"
          "than the search reaches), searched until 2 000 000 positions are stored. *Positions a second*:\n"
          "the stored positions over the search's processor time. *Bytes a position*: the memory that\n"
          "the stored positions hold when the search ends (the packed positions, the index over them,\n"
          "and each position's parent, move and drags, by the capacity of their arrays) over their count.\n\n";
    note("solver/dominoBox");
    if (const result* r = find("solver/dominoBox")) {
        auto counter = [&](const char* name) {
            auto found = r->counters.find(name);
            return found == r->counters.end() ? 0.0 : found->second;
        };
        const double positions = counter("positions");
        // Both values must describe a single search: processorSeconds is per iteration. Storing 2
        // 000 000 positions in 0.8 s gives 2.50 million a second.
        const double speed = positions / r->processorSeconds;
        const double bytes = counter("bytesPerPosition");
        md << "| Board | Positions | On the clock | Processor time | Positions a second | Bytes a position |\n"
              "|---|---:|---:|---:|---:|---:|\n"
           << "| 9 × 9, eight dominoes | " << number(positions / 1e6, "%.1f million") << " | " << duration(r->seconds)
           << " | " << duration(r->processorSeconds) << " | " << number(speed / 1e6, "%.2f million") << " | "
           << number(bytes, "%.1f") << " |\n\n";
        // The verdict uses the unrounded speed, so a figure printed as "2.00 million" can still be
        // a miss.
        const std::string speedFigure =
            number(speed / 1e6, "%.2f million") + " a second, " + verdict(speed >= solverSpeedTarget);
        const std::string bytesFigure = number(bytes, "%.1f") + " bytes, " + verdict(bytes <= solverBytesTarget);
        md << "Targets: at least 2 000 000 stored positions a second on one core: " << speedFigure
           << ". At most 32 bytes a position: " << bytesFigure << ".\n\n";
        summary.push_back("| The solver stores at least 2 000 000 positions a second | " + speedFigure + " |");
        summary.push_back("| The solver keeps at most 32 bytes a position | " + bytesFigure + " |");
    }
    md << "## Generating levels\n\n"
          "The generator as the Endless pack runs it: each candidate layout is judged by its family (every\n"
          "layout its moves reach) and worth the hardest start in it. *Candidates*: random layouts of the\n"
          "Hard folder's first board whose families are stored and measured a second, on one thread.\n"
          "*Easy*, *Hard*, *Expert*: the time to make the level of code 1 of that folder of the Endless\n"
          "pack, on the two threads the game uses, and its par. A code draws its target par from its\n"
          "range and its search ends once it has gathered starts of that par from three families (six\n"
          "in Medium and Expert), so the time varies from code to code.\n\n"
          "| Measure | On the clock | Figure |\n|---|---:|---:|\n";
    // The candidates' search runs on threads of its own and is timed on the clock, as its name says.
    for (const auto& [name, label] :
         {std::pair<const char*, const char*>{"generate/candidates/real_time", "candidates"},
          {"generate/easy", "easy"},
          {"generate/hard", "hard"},
          {"generate/expert", "expert"}}) {
        // The three makeLevel benchmarks set no timing mode, so their names carry no suffix; the
        // candidates one runs on real time and does.
        note(name);
        const result* r = find(name);
        if (!r) continue;
        std::string figure;
        // The counters a run brought decide what its figure says: a candidate rate for the first
        // benchmark, a par for the others. A run with neither would keep an empty cell.
        if (auto rate = r->counters.find("candidates"); rate != r->counters.end()) {
            figure = number(rate->second, "%.0f candidates a second");
            if (auto positions = r->counters.find("positions"); positions != r->counters.end())
                figure += ", " + number(positions->second / 1e6, "%.2f") + " million positions a second";
        } else if (auto par = r->counters.find("par"); par != r->counters.end()) {
            // makeLevel reports -1 when no level was found, so "par -1" in the table means the
            // search came back empty.
            figure = number(par->second, "par %.0f");
        }
        md << "| " << label << " | " << duration(r->seconds) << " | " << figure << " |\n";
    }
    md << "\n";

    md << "Codes 1 to 50 of each difficulty made one after another, as a player choosing the level\n"
          "again and again meets them: how many made a level in range, how many had to widen their search\n"
          "to the other boards of their folder, how many gave a puzzle an earlier code gave (a twin, the\n"
          "blocks compared in any order), the longest a single code took and the average wait.\n\n"
          "| Difficulty | In range | Widened | Twins | Longest code | Average wait |\n"
          "|---|---:|---:|---:|---:|---:|\n";
    // Ties a benchmark name to its label and its limits in seconds.
    struct codesTarget {
        const char* name;
        const char* said;
        double averageLimit;
        double longestLimit;  // 0: none
    };
    // The names end in "/iterations:1" because the benchmarks fix their iteration count; changing
    // it there changes the name to look up here.
    for (const codesTarget& t : {codesTarget{"generate/codes/easy/iterations:1", "Easy", 2, 0},
                                 codesTarget{"generate/codes/medium/iterations:1", "Medium", 2, 0},
                                 codesTarget{"generate/codes/hard/iterations:1", "Hard", 2, 0},
                                 codesTarget{"generate/codes/expert/iterations:1", "Expert", 3, 10}}) {
        note(t.name);
        const result* r = find(t.name);
        if (!r) continue;
        // A counter the run didn't report reads as 0.
        auto counter = [&](const char* key) {
            auto it = r->counters.find(key);
            return it == r->counters.end() ? 0.0 : it->second;
        };
        const double codes = counter("codes"), inRange = counter("inRange"), twins = counter("twins");
        const double average = counter("average"), longest = counter("longest");
        md << "| " << t.said << " | " << number(inRange, "%.0f") << " of " << number(codes, "%.0f") << " | "
           << number(counter("widened"), "%.0f") << " | " << number(twins, "%.0f") << " | " << duration(longest)
           << " | " << duration(average) << " |\n";
        // Both conditions must hold: 50 of 50 in range with one twin is still a miss. Exact
        // comparison of doubles works because these are small whole counts.
        summary.push_back("| " + std::string(t.said) + " codes 1 to 50: every one a level in range, no twin | " +
                          number(inRange, "%.0f") + " of " + number(codes, "%.0f") + ", " + number(twins, "%.0f") +
                          (twins == 1 ? " twin, " : " twins, ") + verdict(inRange == codes && twins == 0) + " |");
        // The limit itself passes here, so an average of exactly 2 s is met for Easy.
        summary.push_back("| " + std::string(t.said) + " codes 1 to 50: the average wait within " +
                          number(t.averageLimit, "%.0f") + " s | " + duration(average) + ", " +
                          verdict(average <= t.averageLimit) + " |");
        // Of the entries above, Expert alone sets a limit for the slowest code, so the others get
        // no such row.
        if (t.longestLimit > 0)
            summary.push_back("| " + std::string(t.said) + " codes 1 to 50: the slowest within " +
                              number(t.longestLimit, "%.0f") + " s | " + duration(longest) + ", " +
                              verdict(longest <= t.longestLimit) + " |");
    }
    md << "\nTargets: every code a level in range and no twin; the average wait within 2 s from Easy to\n"
          "Hard and within 3 s for Expert, the slowest Expert code within 10 s.\n\n";

    md << "Frames of play while the next level is made ahead, as the game makes it while a generated level\n"
          "is played: ten seconds of a loop paced at 30 frames a second, each frame a drag frame on the\n"
          "chain of 1 000 squares, alone and beside the maker making Expert codes one after another at the\n"
          "lowest priority. A frame is late when it ends after its 33 ms; the wake-up delay is how long\n"
          "after its tick the frame could start.\n\n"
          "| Frames | Late frames | Wake-up delay, 99th percentile | Longest wake-up delay | Levels made meanwhile |\n"
          "|---|---:|---:|---:|---:|\n";
    // Indexed by the benchmark's argument, 0 for playing alone and 1 for playing beside the maker,
    // so the target below can reach the second run after the loop.
    const result* aheadRuns[2] = {nullptr, nullptr};
    for (int making : {0, 1}) {
        // The order of the parts matters: the argument, then the fixed iteration count, then the
        // manual timing mark.
        const std::string name = "ahead/frames/" + std::to_string(making) + "/iterations:300/manual_time";
        note(name);
        const result* r = find(name);
        aheadRuns[making] = r;
        if (!r) continue;
        auto counter = [&](const char* key) {
            auto it = r->counters.find(key);
            return it == r->counters.end() ? 0.0 : it->second;
        };
        // The delays are counters in seconds, so duration can format them directly. The last cell
        // stays blank for the run alone, where no maker works.
        md << "| " << (making ? "while making ahead" : "alone") << " | " << number(counter("late"), "%.0f") << " of "
           << number(counter("frames"), "%.0f") << " | " << duration(counter("delayP99")) << " | "
           << duration(counter("delayMax")) << " | " << (making ? number(counter("levelsMade"), "%.0f") : "") << " |\n";
    }
    // The target is judged on the run beside the maker; the run alone is there for comparison and
    // has no verdict.
    if (const result* r = aheadRuns[1]) {
        // A single late frame out of the 300 is enough to miss the target.
        const double late = r->counters.count("late") ? r->counters.at("late") : 0;
        md << "\nTarget: no frame late while the next level is made ahead: " << number(late, "%.0f") << " late, "
           << verdict(late == 0) << ".\n\n";
        summary.push_back("| No frame late while the next level is made ahead | " + number(late, "%.0f") + " late, " +
                          verdict(late == 0) + " |");
    }

    // The heading is written when there is something to list, so a complete run ends without this
    // section.
    if (!missing.empty()) {
        md << "## Not measured\n\n";
        for (const std::string& m : missing) md << "- " << m << "\n";
        md << "\n";
    }

    // Assembled last because the rows are complete by now, yet placed first in the returned text.
    // Targets whose benchmarks gave no result have no row here.
    std::ostringstream targets;
    targets << "## Targets\n\n| Target | Measured |\n|---|---|\n";
    for (const std::string& row : summary) targets << row << "\n";
    return targets.str() + "\n" + md.str();
}
