/*
 * Runs one search on its own thread and hands its answer over through poll. The worker writes the
 * result and then sets finished; the polling side reads the result only after seeing that flag.
 * Both stopping and running out of time work by setting cancel, which the search is given.
 */
#include "session/backgroundSearch.h"

#include <new>
#include <string>

void backgroundSearch::start(const cellLevel& from, long long maxStates, std::chrono::milliseconds timeLimit) {
    // The old thread must be joined first: assigning to a thread that is still joinable ends the
    // program.
    stop();
    origin = from;
    cancel = false;
    finished = false;
    deadline = std::chrono::steady_clock::now() + timeLimit;
    worker = std::thread([this, from, maxStates] {
        searchResult answer;
        // A level the model cannot hold, or a search that runs out of memory, is a search
        // without an answer: the game goes on.
        try {
            answer = solve(from, maxStates, &cancel);
        } catch (const std::string& message) {
            answer.outcome = searchResult::kind::unsolvable;
            answer.reason = message;
        } catch (const std::bad_alloc&) {
            answer.outcome = searchResult::kind::stopped;
            answer.reason = "out of memory";
        }
        result = std::move(answer);
        finished.store(true, std::memory_order_release);
    });
}

std::optional<searchResult> backgroundSearch::poll() {
    if (!worker.joinable()) return std::nullopt;
    if (!finished.load(std::memory_order_acquire)) {
        // Only asks the search to end; its answer is collected by a later poll.
        if (std::chrono::steady_clock::now() >= deadline) cancel = true;
        return std::nullopt;
    }
    // Joining also makes running() false, so the answer is given once.
    worker.join();
    return std::move(result);
}

void backgroundSearch::stop() {
    if (!worker.joinable()) return;
    cancel = true;
    worker.join();
}
