/*
 * Runs a second thread that waits for the destructor's signal and ends the whole process when it
 * comes too late.
 */
#include "watchdog.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

watchdog::watchdog(std::string what, double seconds)
    : guard([this, what, seconds] {
          std::unique_lock<std::mutex> lock(mutex);
          // Testing done under the lock catches a scope that ended before this wait began.
          if (finished.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return done; })) return;
          std::fprintf(stderr, "%s: still running after %.0f s, given up\n", what.c_str(), seconds);
          std::fflush(stderr);
          std::_Exit(1);
      }) {}

watchdog::~watchdog() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
    }
    finished.notify_all();
    guard.join();
}
