#include "endless/endlessLevel.h"

#include "generator/familySearch.h"

#include <algorithm>

namespace {

// splitmix64: turns a seed and a counter into well-spread seeds of their own.
unsigned long long mixed(unsigned long long value) {
    value += 0x9E3779B97F4A7C15ull;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ull;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

unsigned long long keyOf(const levelCode& code) {
    return mixed(code.seed ^ (static_cast<unsigned long long>(code.letter) << 56));
}

// A description built in code may leave its draws out: each board then weighs 1.
unsigned long long weightOf(const endlessDescription& description, std::size_t board) {
    return board < description.draws.size() ? static_cast<unsigned long long>(description.draws[board].weight) : 1;
}

// The board of a round: the drawn one first, then the boards after it in the description, the
// first after the last. A description puts a sure board after each one that may fall short.
std::size_t widenedBoard(std::size_t drawn, int round, std::size_t boards) {
    return (drawn + static_cast<std::size_t>(round)) % boards;
}

}  // namespace

endlessEffort effortOf(difficulty d) {
    // The positions a round's families store bound its time on boards of every size; a round of
    // Expert, whose tight boxes store some 25 000 positions a family, takes a few seconds at most.
    // A family above 100 000 positions is too slow to judge among hundreds of candidates.
    // Expert's codes aim no higher than its boxes reach within a round (unless a board names pars
    // of its own): a code aiming above that keeps the farthest start of the deepest family met,
    // and such codes meet on it. Its box and its traffic hold few starts of a par in each family,
    // so a walk gathers them from six families.
    // Medium's walks gather from six too: its pars lie within many families on every board, and
    // six part codes that met on three (codes 1 to 200 gave 5 twins, now 3) for some 0.04 s a
    // code on average. Hard's twins stayed the same with six.
    switch (d) {
    // Every Easy board but its box may fall short, so a round is left for each of the four.
    case difficulty::easy: return {1000, 4, 100000, 200000, 2, 0, 3};
    case difficulty::medium: return {1000, 3, 100000, 300000, 2, 0, 6};
    case difficulty::hard: return {1000, 3, 100000, 600000, 2, 0, 3};
    default: return {1000, 3, 100000, 800000, 2, 10, 6};
    }
}

std::size_t boardOf(const endlessDescription& description, const levelCode& code) {
    unsigned long long total = 0;
    for (std::size_t b = 0; b < description.boards.size(); ++b) total += weightOf(description, b);
    if (total == 0) return 0;
    unsigned long long drawn = keyOf(code) % total;
    for (std::size_t b = 0;; ++b) {
        if (drawn < weightOf(description, b)) return b;
        drawn -= weightOf(description, b);
    }
}

int targetParOf(const endlessDescription& description, std::size_t board, const levelCode& code) {
    const difficulty d = description.level;
    const parRange range = parRangeOf(d);
    int low = range.low;
    int high = range.high > 0 ? range.high : range.low + effortOf(d).openSpan - 1;
    if (board < description.draws.size() && description.draws[board].lowPar > 0) {
        const boardDraw& draw = description.draws[board];
        const int ownLow = std::max(low, draw.lowPar);
        const int ownHigh = range.high > 0 ? std::min(range.high, draw.highPar) : draw.highPar;
        // A read description leaves each board a par of the range; one built otherwise that does
        // not keeps the difficulty's own.
        if (ownLow <= ownHigh) {
            low = ownLow;
            high = ownHigh;
        }
    }
    const unsigned long long span = static_cast<unsigned long long>(high - low + 1);
    return low + static_cast<int>(mixed(keyOf(code) + 1) % span);
}

endlessResult makeEndlessLevel(const endlessDescription& description, const levelCode& code,
                               const std::atomic<bool>* cancel,
                               const std::function<void(const endlessProgress&)>& progress) {
    endlessResult out;
    if (description.boards.empty()) return out;
    const unsigned long long key = keyOf(code);
    const parRange range = parRangeOf(description.level);
    const endlessEffort effort = effortOf(description.level);
    const std::size_t firstBoard = boardOf(description, code);
    out.targetPar = targetParOf(description, firstBoard, code);
    for (int round = 0; round < effort.rounds; ++round) {
        if (round >= static_cast<int>(description.boards.size())) break;
        const std::size_t board = widenedBoard(firstBoard, round, description.boards.size());
        const pieceSet& set = description.boards[board];
        familySearchSettings settings;
        settings.targetPar = out.targetPar;
        settings.candidates = effort.candidates;
        settings.maxPositions = effort.maxPositions;
        settings.positions = effort.positions;
        settings.threads = effort.threads;
        settings.seed = mixed(key + 2 + static_cast<unsigned long long>(round));
        settings.tieKey = mixed(key + 1000);
        settings.poolFamilies = effort.poolFamilies;
        settings.cancel = cancel;
        const long long before = out.candidates;
        const int bestBefore = out.par;
        if (progress)
            settings.progress = [&, round, before, bestBefore](int bestPar, long long candidates) {
                progress({std::max(bestBefore, bestPar), before + candidates, round});
            };
        const familySearchResult result = searchFamilies(set, settings);
        if (cancel && cancel->load()) return endlessResult{};
        out.candidates += result.candidates;
        out.states += result.positions;
        out.rounds = round + 1;
        if (result.found && result.par > out.par) {
            out.found = true;
            out.set = set;
            out.best = result.best;
            out.par = result.par;
        }
        if (progress) progress({out.par, out.candidates, round});
        if (range.holds(out.par)) {
            out.inRange = true;
            break;
        }
    }
    return out;
}
