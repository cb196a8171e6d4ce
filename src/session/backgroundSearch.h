#pragma once

#include "rules/cellLevel.h"
#include "solver/search.h"

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

// One search run beside the frame loop, so that no frame ever waits for it. It is bounded in
// stored positions, and in time by the frames that poll it: one poll after its time is up calls
// it off. Destroying it calls it off and waits for the thread.
class backgroundSearch {
public:
    backgroundSearch() = default;
    backgroundSearch(const backgroundSearch&) = delete;
    backgroundSearch& operator=(const backgroundSearch&) = delete;
    ~backgroundSearch() { stop(); }

    void start(const cellLevel& from, long long maxStates, std::chrono::milliseconds timeLimit);
    bool running() const { return worker.joinable(); }
    // The position the running search started from.
    const cellLevel& from() const { return origin; }
    // Once the search has ended, its answer (once); a search that outran its time is called off.
    std::optional<searchResult> poll();
    // Calls the search off and waits for its thread; the answer is dropped.
    void stop();

private:
    std::thread worker;
    std::atomic<bool> cancel{false};
    std::atomic<bool> finished{false};
    searchResult result;  // written by the worker before `finished`, read after it
    cellLevel origin;
    std::chrono::steady_clock::time_point deadline;
};
