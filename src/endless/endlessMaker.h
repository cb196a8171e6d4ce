#pragma once

#include "generator/endlessLevel.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

// Makes a generated level on a thread beside the frame loop: the search, then level.xml and its
// pictures in a hidden folder beside the kept one, which is renamed into place only when whole.
// So the kept folder is either missing or complete, and calling off leaves neither thread nor
// half-written folder behind.
class endlessMaker {
public:
    endlessMaker(endlessDescription description, levelCode code, std::string keptFolder);
    ~endlessMaker();  // calls off
    endlessMaker(const endlessMaker&) = delete;
    endlessMaker& operator=(const endlessMaker&) = delete;

    // Stops the search, waits for the thread and removes what it had written.
    void callOff();
    bool finished() const { return done.load(); }
    bool succeeded() const { return done.load() && ok; }  // the kept folder holds the level
    std::string failure() const;                          // why not, once finished
    endlessProgress progress() const;

private:
    void run();

    endlessDescription description;
    levelCode code;
    std::string kept, making;
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};
    bool ok = false;
    mutable std::mutex lock;
    endlessProgress latest;
    std::string problem;
    std::thread worker;
};

// The hidden folder a level is written in before it is whole: a dotted name, which no listing of
// levels takes.
std::string makingFolderOf(const std::string& keptFolder);
