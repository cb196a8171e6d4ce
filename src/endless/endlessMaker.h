#pragma once

#include "endless/endlessLevel.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

// Makes a generated level on a thread beside the frame loop: the search, then level.xml and its
// pictures in a hidden folder of this maker's own, renamed into place only when whole. So the kept
// folder is either missing or complete, and calling off leaves neither thread nor half-written
// folder behind. Two games making one code at once each write in their own folder, and the one
// that finishes second takes the level the first kept: the same code makes the same level.
class endlessMaker {
public:
    // background: the level is made ahead of the player, on the processor time the game leaves
    // (the lowest priority), so that a frame is never late for it.
    endlessMaker(endlessDescription description, levelCode code, std::string keptFolder, bool background = false);
    ~endlessMaker();  // calls off
    endlessMaker(const endlessMaker&) = delete;
    endlessMaker& operator=(const endlessMaker&) = delete;

    // Stops the search, waits for the thread and removes what it had written.
    void callOff();
    bool finished() const { return done.load(); }
    bool succeeded() const { return done.load() && ok; }  // the kept folder holds the level
    std::string failure() const;                          // why not, once finished
    // What the player is told even when the level is kept: a damaged folder that stood in its way
    // was set aside. Empty when nothing was.
    std::string notice() const;
    endlessProgress progress() const;

private:
    void run();
    void discardMaking();

    endlessDescription description;
    levelCode code;
    std::string kept, making;
    bool background = false;
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};
    bool ok = false;
    mutable std::mutex lock;
    endlessProgress latest;
    std::string problem;
    std::string told;
    std::thread worker;
};

// The hidden folder a code's level is written in before it is whole, each maker in a folder of
// its own inside it: a dotted name, which no listing of levels takes. It stands only while a
// level is being written.
std::string makingFolderOf(const std::string& keptFolder);
