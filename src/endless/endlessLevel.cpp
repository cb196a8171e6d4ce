#include "endless/endlessLevel.h"

#include "generator/climb.h"

namespace {

// splitmix64: turns a seed and a counter into well-spread seeds of their own.
unsigned long long mixed(unsigned long long value) {
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

}  // namespace

endlessEffort effortOf(difficulty d) {
    switch (d) {
    // Easy and Medium take the longest par up to the range's top that their candidates find. The
    // long searches of Hard and Expert take the first par within the range, and bound the
    // positions they store as well: the time a code takes follows them, and a code that finds
    // nothing gives way soon to the next one.
    case difficulty::easy: return {300, 8, 20000, 0, false, 2};
    case difficulty::medium: return {600, 8, 40000, 0, false, 2};
    case difficulty::hard: return {1500, 3, 30000, 3000000, true, 2};
    default: return {4000, 3, 60000, 6000000, true, 2};
    }
}

endlessResult makeEndlessLevel(const endlessDescription& description, const levelCode& code,
                               const std::atomic<bool>* cancel,
                               const std::function<void(const endlessProgress&)>& progress) {
    endlessResult out;
    if (description.boards.empty()) return out;
    const unsigned long long key = mixed(code.seed ^ (static_cast<unsigned long long>(code.letter) << 56));
    out.set = description.boards[key % description.boards.size()];
    const parRange range = parRangeOf(description.level);
    const endlessEffort effort = effortOf(description.level);
    std::optional<layout> start;
    int bestPar = 0;
    for (int attempt = 0; attempt < effort.attempts; ++attempt) {
        if (cancel && cancel->load()) return endlessResult{};
        climbSettings settings;
        settings.seconds = 0;
        settings.threads = effort.threads;
        settings.seed = mixed(key + static_cast<unsigned long long>(attempt));
        settings.maxStates = effort.maxStates;
        settings.candidates = effort.candidates;
        settings.statesPerThread = effort.states;
        settings.start = start;
        settings.parCap = range.high;
        settings.stopAtPar = effort.firstInRange ? range.low : 0;
        settings.cancel = cancel;
        settings.reportSeconds = 0.1;
        const long long before = out.candidates;
        const climbResult result = climb(out.set, settings, [&](const climbProgress& p) {
            if (progress) progress({std::max(bestPar, p.bestPar), before + p.candidates, attempt});
        });
        if (cancel && cancel->load()) return endlessResult{};
        out.candidates += result.candidates;
        out.states += result.states;
        if (result.found && result.bestMeasure.par > bestPar) {
            bestPar = result.bestMeasure.par;
            out.best = result.best;
            out.par = bestPar;
            start = result.best;
        }
        if (progress) progress({bestPar, out.candidates, attempt});
        if (range.holds(bestPar)) {
            out.found = true;
            return out;
        }
    }
    return out;
}
