#include "endless/endlessMaker.h"

#include "endless/endlessLevels.h"
#include "generator/levelFile.h"
#include "levelart/levelArt.h"

#include <chrono>
#include <filesystem>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <system_error>
#include <unistd.h>

namespace {

// A maker's own folder: the process and its count of makers, so that neither two games nor two
// makers of one game ever write in the same one.
std::string ownFolderIn(const std::string& makingFolder) {
    static std::atomic<unsigned> makers{0};
    return makingFolder + "/" + std::to_string(::getpid()) + "-" + std::to_string(++makers);
}

// A level is written in its folder within seconds, so a folder an hour old was left by a game
// that ended while writing (killed, or a machine turned off).
void removeLeftovers(const std::string& makingFolder) {
    std::error_code error;
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (std::filesystem::directory_iterator entry(makingFolder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        const auto written = entry->symlink_status(ignored).type() == std::filesystem::file_type::symlink
                                 ? old
                                 : std::filesystem::last_write_time(entry->path(), ignored);
        if (!ignored && written <= old) std::filesystem::remove_all(entry->path(), ignored);
    }
}

// Another maker that has just finished may remove the shared hidden folder between its making and
// this maker's own folder inside it: then it is made again.
void makeOwnFolder(const std::string& folder) {
    for (int tries = 0; tries < 3; ++tries) {
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        if (std::filesystem::is_directory(folder, ignored)) return;
    }
    throw "cannot make the folder " + folder;
}

}  // namespace

std::string makingFolderOf(const std::string& keptFolder) {
    const std::filesystem::path kept(keptFolder);
    return (kept.parent_path() / ("." + kept.filename().string() + ".making")).string();
}

endlessMaker::endlessMaker(endlessDescription description, levelCode code, std::string keptFolder, bool background)
    : description(std::move(description)),
      code(code),
      kept(std::move(keptFolder)),
      making(ownFolderIn(makingFolderOf(kept))),
      background(background) {
    worker = std::thread([this] { run(); });
}

endlessMaker::~endlessMaker() { callOff(); }

void endlessMaker::callOff() {
    cancel = true;
    if (worker.joinable()) worker.join();
    discardMaking();
}

void endlessMaker::discardMaking() {
    std::error_code ignored;
    std::filesystem::remove_all(making, ignored);
    // Only when empty: another game may be writing the same code's level beside this one.
    std::filesystem::remove(makingFolderOf(kept), ignored);
}

std::string endlessMaker::failure() const {
    std::lock_guard<std::mutex> guard(lock);
    return problem;
}

std::string endlessMaker::notice() const {
    std::lock_guard<std::mutex> guard(lock);
    return told;
}

endlessProgress endlessMaker::progress() const {
    std::lock_guard<std::mutex> guard(lock);
    return latest;
}

void endlessMaker::run() {
    // Linux gives each thread its own nice value, and the search's threads inherit this one's.
    if (background) setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), 19);
    std::string why, setAsideLine;
    try {
        const endlessResult result = makeEndlessLevel(description, code, &cancel, [this](const endlessProgress& p) {
            std::lock_guard<std::mutex> guard(lock);
            latest = p;
        });
        if (cancel) {
            why = "called off";
        } else if (!result.found) {
            why = "no layout of this difficulty was found for " + code.text();
        } else {
            removeLeftovers(makingFolderOf(kept));
            makeOwnFolder(making);
            writeLevelFile(making, result.set, result.best);
            if (!cancel) writeLevelArt(making);
            if (cancel) why = "called off";
            else setAsideLine = keepMadeLevel(making, kept);
        }
    } catch (const std::string& message) {
        why = message;
    } catch (const std::exception& e) {
        why = e.what();
    }
    discardMaking();
    {
        std::lock_guard<std::mutex> guard(lock);
        problem = why;
        told = setAsideLine;
        ok = why.empty();
    }
    done = true;
}
