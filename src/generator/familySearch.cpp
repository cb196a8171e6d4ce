#include "generator/familySearch.h"

#include "generator/familyStart.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

struct shared {
    std::atomic<bool> failed{false};
    std::atomic<int> bestPar{0};
    std::atomic<long long> candidates{0};
    std::atomic<long long> positions{0};
    // The lowest thread whose walk found a start of the target par so far.
    std::atomic<unsigned> firstAtTarget{~0u};
};

struct walkBest {
    bool found = false;
    layout best;
    int par = 0;
};

// A layout to set out from: one change away from the board's given start when it has one, so that
// walks drawn apart set out in different families around it (around the shipped starts, about
// 45 % of such layouts still reach beyond par 60, and a quarter after two or three changes), else
// anywhere at random.
layout freshLayout(const pieceSet& set, randomSource& random) {
    if (!set.start) return randomLayout(set, random);
    return mutate(set, *set.start, random, false);
}

// One annealing walk, scored by the family's deepest readable par up to the target. The temperature, in
// moves of par, falls to nothing over the walk's candidates: early on a family a few moves shorter
// is often taken, late only ties and gains.
void walk(const pieceSet& set, const familySearchSettings& settings, unsigned thread, shared& common, walkBest& out) {
    randomSource random(settings.seed * 0x9E3779B97F4A7C15ull + thread * 0xBF58476D1CE4E5B9ull + 1);
    const double startTemperature = 2.0;
    // After this many candidates without a gain, the walk starts again from a fresh layout.
    const long long patience = 400;
    const int target = settings.targetPar;

    layout current;
    int currentScore = -1;
    bool haveCurrent = false;
    long long tried = 0, sinceGain = 0, stored = 0;
    std::vector<layout> pool;  // the starts of the target par found so far
    int poolFamilies = 0;
    auto finished = [&]() {
        if (settings.cancel && settings.cancel->load(std::memory_order_relaxed)) return true;
        if (common.failed.load(std::memory_order_relaxed)) return true;
        // A lower thread found a start of the target par: this walk's could never be chosen.
        if (common.firstAtTarget.load(std::memory_order_relaxed) < thread) return true;
        return tried >= settings.candidates || (settings.positions > 0 && stored >= settings.positions);
    };
    while (!finished()) {
        if (sinceGain >= patience) {
            haveCurrent = false;
            currentScore = -1;
            sinceGain = 0;
        }
        // The first candidate is the start itself: its family holds the most starts of each par
        // around it, and the layouts one change away often fall in smaller ones.
        const layout candidate = haveCurrent               ? mutate(set, current, random, false)
                                 : tried == 0 && set.start ? *set.start
                                                           : freshLayout(set, random);
        const candidateFamily family = familyOf(set, candidate, settings.maxPositions, settings.cancel);
        ++tried;
        ++sinceGain;
        stored += family.positions;
        common.candidates.fetch_add(1, std::memory_order_relaxed);
        common.positions.fetch_add(family.positions, std::memory_order_relaxed);
        if (thread == 0 && settings.progress && tried % 16 == 0)
            settings.progress(common.bestPar.load(), common.candidates.load());
        if (!family.complete || family.farthest <= 0) continue;
        // Judged by the starts a level can open on: the family's farthest may be one no player
        // could read.
        const int score = deepestReadablePar(set, family, target);
        if (score == target) {
            const std::size_t before = pool.size();
            for (layout& start : startsOfPar(set, family, target))
                if (std::none_of(pool.begin(), pool.end(), [&](const layout& known) {
                        return known.at == start.at && known.target == start.target;
                    }))
                    pool.push_back(std::move(start));
            if (pool.size() > before) {
                ++poolFamilies;
                common.bestPar.store(target);
                // The next family from a fresh layout: a neighbour would mostly lie in this one.
                haveCurrent = false;
                currentScore = -1;
                sinceGain = 0;
            }
            if (poolFamilies >= settings.poolFamilies) break;
            if (pool.size() > before) continue;
        }
        // The longest par below the target among this family's starts a player can read.
        for (int par = std::min(score, target - 1); par > out.par; --par)
            if (std::optional<layout> start = startOfPar(set, family, par, settings.tieKey)) {
                out = {true, std::move(*start), par};
                sinceGain = 0;
                int seen = common.bestPar.load();
                while (par > seen && !common.bestPar.compare_exchange_weak(seen, par)) {}
                break;
            }
        bool take = !haveCurrent || score >= currentScore;
        if (!take) {
            double fraction = static_cast<double>(tried) / static_cast<double>(settings.candidates);
            if (settings.positions > 0)
                fraction = std::max(fraction, static_cast<double>(stored) / static_cast<double>(settings.positions));
            const double temperature = startTemperature * (1 - fraction);
            std::uniform_real_distribution<double> unit(0, 1);
            take = temperature > 0.01 && unit(random) < std::exp((score - currentScore) / temperature);
        }
        if (take) {
            if (score > currentScore) sinceGain = 0;
            current = candidate;
            currentScore = score;
            haveCurrent = true;
        }
    }
    if (!pool.empty()) {
        out = {true, *pickStart(pool, settings.tieKey), target};
        unsigned first = common.firstAtTarget.load();
        while (thread < first && !common.firstAtTarget.compare_exchange_weak(first, thread)) {}
    }
}

}  // namespace

familySearchResult searchFamilies(const pieceSet& set, const familySearchSettings& settings) {
    const unsigned threads = std::max(1u, settings.threads);
    shared common;
    std::vector<walkBest> bests(threads);
    std::vector<std::string> failures(threads);
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&, t]() {
            try {
                walk(set, settings, t, common, bests[t]);
            } catch (const std::string& message) {
                failures[t] = message;
                common.failed = true;
            }
        });
    for (std::thread& w : workers) w.join();
    for (const std::string& f : failures)
        if (!f.empty()) throw f;

    familySearchResult result;
    result.candidates = common.candidates.load();
    result.positions = common.positions.load();
    const unsigned chosen = common.firstAtTarget.load();
    for (unsigned t = 0; t < threads; ++t) {
        if (chosen < threads && t != chosen) continue;
        const walkBest& b = bests[t];
        if (b.found && (!result.found || b.par > result.par)) {
            result.found = true;
            result.best = b.best;
            result.par = b.par;
        }
    }
    return result;
}
