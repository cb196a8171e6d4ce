#include "generator/climb.h"

#include "generator/farthest.h"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using clock_type = std::chrono::steady_clock;

double secondsSince(clock_type::time_point start) {
    return std::chrono::duration<double>(clock_type::now() - start).count();
}

struct shared {
    std::atomic<bool> stop{false};
    std::atomic<long long> candidates{0};
    std::atomic<long long> states{0};
    std::atomic<int> bestPar{0};
    // With stopAtPar: the lowest thread whose walk found a par within the range so far.
    std::atomic<unsigned> firstInRange{~0u};
};

struct threadBest {
    bool found = false;
    layout best;
    measurement bestMeasure;
};

// One annealing walk. The temperature, in moves of par, falls to nothing over the run: early on
// a candidate a few moves shorter is often taken, late only ties and gains.
void walk(const pieceSet& set, const climbSettings& settings, unsigned thread, shared& common,
          clock_type::time_point begin, threadBest& out) {
    randomSource random(settings.seed * 0x9E3779B97F4A7C15ull + thread * 0xBF58476D1CE4E5B9ull + 1);
    const double startTemperature = 2.5;
    // After this many candidates without a new best of its own, the walk starts again from its
    // best or, every other time, from a fresh random layout.
    const long long patience = 3000;

    layout current;
    measurement currentMeasure;
    bool haveCurrent = false;
    bool jumpFrom = false;  // the walk's best is new and not yet jumped from
    long long tried = 0, sinceBest = 0, restarts = 0, stored = 0;

    auto fraction = [&]() {
        double byTime = settings.seconds > 0 ? secondsSince(begin) / settings.seconds : 0;
        double byCount = settings.candidates > 0 ? static_cast<double>(tried) / settings.candidates : 0;
        if (settings.statesPerThread > 0)
            byCount = std::max(byCount, static_cast<double>(stored) / settings.statesPerThread);
        // A run bounded by candidates must not depend on the clock, so that it repeats.
        return std::min(1.0, settings.candidates > 0 ? byCount : byTime);
    };
    auto scoreOf = [&](int par) {
        return settings.parCap > 0 && par > settings.parCap ? 2 * settings.parCap - par : par;
    };
    auto finished = [&]() {
        if (common.stop.load(std::memory_order_relaxed)) return true;
        // A lower thread has a layout within the range: this walk's could never be chosen.
        if (settings.stopAtPar > 0 && common.firstInRange.load(std::memory_order_relaxed) < thread) return true;
        if (settings.statesPerThread > 0 && stored >= settings.statesPerThread) return true;
        return settings.candidates > 0 && tried >= settings.candidates;
    };

    while (!finished()) {
        layout candidate;
        if (!haveCurrent) {
            if (settings.start && restarts == 0) candidate = *settings.start;
            else if (out.found && restarts % 2 == 1) candidate = out.best;
            else candidate = randomLayout(set, random);
        } else if (jumpFrom) {
            // A new best of this walk: try the start furthest back from where its solution ends.
            candidate = farthestFrom(set, playMoves(set, out.best, out.bestMeasure.moves), settings.maxStates, random,
                                     &common.stop);
            jumpFrom = false;
        } else {
            candidate = mutate(set, current, random);
        }
        measurement m = measure(set, candidate, settings.maxStates, &common.stop);
        ++tried;
        ++sinceBest;
        stored += m.states;
        common.candidates.fetch_add(1, std::memory_order_relaxed);
        common.states.fetch_add(m.states, std::memory_order_relaxed);
        if (!m.accepted) {
            if (!haveCurrent && settings.start && restarts == 0) {
                // A given start that cannot be kept (a target hidden, say) is still where the walk
                // begins: its first accepted neighbour replaces it.
                current = candidate;
                currentMeasure = measurement{};
                currentMeasure.par = -1;
                haveCurrent = true;
                ++restarts;
            }
            continue;
        }
        const int score = scoreOf(m.par), currentScore = scoreOf(currentMeasure.par);
        bool take = !haveCurrent || score >= currentScore;
        if (!take) {
            double temperature = startTemperature * (1 - fraction());
            std::uniform_real_distribution<double> unit(0, 1);
            take = temperature > 0.01 && unit(random) < std::exp((score - currentScore) / temperature);
        }
        if (take) {
            current = candidate;
            currentMeasure = m;
            haveCurrent = true;
        }
        const bool withinCap = settings.parCap <= 0 || m.par <= settings.parCap;
        if (withinCap && (!out.found || m.par > out.bestMeasure.par)) {
            out.found = true;
            out.best = candidate;
            out.bestMeasure = m;
            sinceBest = 0;
            jumpFrom = true;
            int seen = common.bestPar.load();
            while (m.par > seen && !common.bestPar.compare_exchange_weak(seen, m.par)) {}
            if (settings.stopAtPar > 0 && m.par >= settings.stopAtPar) {
                unsigned first = common.firstInRange.load();
                while (thread < first && !common.firstInRange.compare_exchange_weak(first, thread)) {}
                return;
            }
        }
        if (sinceBest >= patience) {
            haveCurrent = false;
            sinceBest = 0;
            ++restarts;
        }
    }
}

}  // namespace

measurement measure(const pieceSet& set, const layout& l, long long maxStates, const std::atomic<bool>* cancel) {
    measurement m;
    if (!fitsBoard(set, l)) return m;
    cellLevel level = buildLevel(set, l);
    if (!targetsInView(level)) return m;
    try {
        searchResult result = solve(level, maxStates, cancel);
        m.states = result.states;
        if (result.outcome != searchResult::kind::solved || result.moves.empty() || result.leftBoard) return m;
        m.accepted = true;
        m.par = static_cast<int>(result.moves.size());
        m.moves = result.moves;
    } catch (const std::string&) {
        // A board the solver cannot model is not a candidate.
    }
    return m;
}

climbResult climb(const pieceSet& set, const climbSettings& settings,
                  const std::function<void(const climbProgress&)>& progress) {
    const unsigned threads = std::max(1u, settings.threads);
    shared common;
    std::vector<threadBest> bests(threads);
    std::vector<std::string> failures(threads);
    const clock_type::time_point begin = clock_type::now();
    std::mutex doneLock;
    std::condition_variable doneSignal;
    unsigned running = threads;

    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&, t]() {
            try {
                walk(set, settings, t, common, begin, bests[t]);
            } catch (const std::string& message) {
                failures[t] = message;
                common.stop = true;
            }
            std::lock_guard<std::mutex> lock(doneLock);
            --running;
            doneSignal.notify_all();
        });

    {
        std::unique_lock<std::mutex> lock(doneLock);
        const auto deadline = begin + std::chrono::duration_cast<clock_type::duration>(
                                          std::chrono::duration<double>(settings.seconds > 0 ? settings.seconds : 1e9));
        const auto reportEvery = std::chrono::duration_cast<clock_type::duration>(
            std::chrono::duration<double>(settings.reportSeconds > 0 ? settings.reportSeconds : 2));
        auto nextReport = begin + reportEvery;
        while (running > 0) {
            auto wake = common.stop ? clock_type::now() + reportEvery : std::min(deadline, nextReport);
            doneSignal.wait_until(lock, wake, [&]() { return running == 0; });
            if (running == 0) break;
            const auto now = clock_type::now();
            if (now >= deadline || (settings.cancel && settings.cancel->load())) common.stop = true;
            if (now >= nextReport) {
                // Advanced even without a listener, so the wait never spins.
                nextReport = now + reportEvery;
                if (!progress) continue;
                lock.unlock();
                progress({common.bestPar.load(), common.candidates.load(), common.states.load(), secondsSince(begin)});
                lock.lock();
            }
        }
    }
    for (std::thread& w : workers) w.join();
    for (const std::string& f : failures)
        if (!f.empty()) throw f;

    climbResult result;
    result.candidates = common.candidates.load();
    result.states = common.states.load();
    result.seconds = secondsSince(begin);
    const unsigned chosen = common.firstInRange.load();
    for (unsigned t = 0; t < threads; ++t) {
        const threadBest& b = bests[t];
        if (settings.stopAtPar > 0 && chosen < threads && t != chosen) continue;
        if (b.found && (!result.found || b.bestMeasure.par > result.bestMeasure.par)) {
            result.found = true;
            result.best = b.best;
            result.bestMeasure = b.bestMeasure;
        }
    }
    return result;
}
