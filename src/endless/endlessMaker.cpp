#include "endless/endlessMaker.h"

#include "generator/levelFile.h"
#include "levelart/levelArt.h"

#include <filesystem>
#include <system_error>

std::string makingFolderOf(const std::string& keptFolder) {
    const std::filesystem::path kept(keptFolder);
    return (kept.parent_path() / ("." + kept.filename().string() + ".making")).string();
}

endlessMaker::endlessMaker(endlessDescription description, levelCode code, std::string keptFolder)
    : description(std::move(description)), code(code), kept(std::move(keptFolder)), making(makingFolderOf(kept)) {
    worker = std::thread([this] { run(); });
}

endlessMaker::~endlessMaker() { callOff(); }

void endlessMaker::callOff() {
    cancel = true;
    if (worker.joinable()) worker.join();
    std::error_code ignored;
    std::filesystem::remove_all(making, ignored);
}

std::string endlessMaker::failure() const {
    std::lock_guard<std::mutex> guard(lock);
    return problem;
}

endlessProgress endlessMaker::progress() const {
    std::lock_guard<std::mutex> guard(lock);
    return latest;
}

void endlessMaker::run() {
    std::string why;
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
            std::error_code ignored;
            std::filesystem::remove_all(making, ignored);
            writeLevelFile(making, result.set, result.best);
            if (!cancel) writeLevelArt(making);
            if (cancel) {
                why = "called off";
            } else {
                std::filesystem::create_directories(std::filesystem::path(kept).parent_path(), ignored);
                std::error_code error;
                std::filesystem::rename(making, kept, error);
                if (error) why = "cannot keep the level in " + kept + ": " + error.message();
            }
        }
    } catch (const std::string& message) {
        why = message;
    } catch (const std::exception& e) {
        why = e.what();
    }
    if (!why.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(making, ignored);
    }
    {
        std::lock_guard<std::mutex> guard(lock);
        problem = why;
        ok = why.empty();
    }
    done = true;
}
