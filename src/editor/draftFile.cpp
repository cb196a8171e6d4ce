#include "editor/draftFile.h"

#include "generator/levelFile.h"
#include "level/levelCells.h"
#include "level/levelDescription.h"
#include "levelart/levelArt.h"

#include <unistd.h>

#include <atomic>
#include <cctype>
#include <exception>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string plainWords(const std::error_code& error) {
    std::string reason = error.message();
    if (!reason.empty()) reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    return reason;
}

[[noreturn]] void cannotWrite(const fs::path& what, const std::string& reason) {
    throw std::string("cannot write " + what.string() + ": " + reason);
}

// A name beside the level that no one else uses: it starts with a dot, so that the catalogue
// never lists it, even when a save is cut short and leaves it behind.
fs::path besideName(const fs::path& parent, const std::string& level, const std::string& purpose) {
    static std::atomic<int> counter{0};
    // Long level names are cut so that the name stays within what a file system takes.
    return parent / ("." + level.substr(0, 64) + "." + purpose + "-" + std::to_string(::getpid()) + "-" +
                     std::to_string(counter++));
}

// The folder the save writes into first.
fs::path makeNewFolder(const fs::path& dir, const fs::path& parent) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path folder = besideName(parent, dir.filename().string(), "saving");
        std::error_code error;
        if (fs::create_directory(folder, error)) return folder;
        if (error) cannotWrite(parent, plainWords(error));
    }
    cannotWrite(parent, "no free name for a new folder beside the level");
}

fs::path freeName(const fs::path& dir, const fs::path& parent) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path aside = besideName(parent, dir.filename().string(), "old");
        std::error_code error;
        if (!fs::exists(fs::symlink_status(aside, error))) return aside;
    }
    cannotWrite(parent, "no free name to move the old level aside");
}

// The writers' messages name the new folder, which the player never sees: they are told of the
// level's own folder instead.
std::string told(std::string message, const fs::path& folder, const fs::path& dir) {
    const std::string from = folder.string(), to = dir.string();
    for (std::size_t at = message.find(from); at != std::string::npos; at = message.find(from, at + to.size()))
        message.replace(at, from.size(), to);
    if (message.rfind("cannot ", 0) == 0) return message;
    if (message.rfind("error: ", 0) == 0) message.erase(0, 7);
    return "cannot write " + to + ": " + message;
}

void writeLevel(const levelDraft& draft, const fs::path& folder) {
    writeLevelXml(folder.string(), draft.level, draft.winEffect, draft.escapeEffect);
    // Drawn from the file just written, so the pictures show what the game will read.
    writeLevelArt(folder.string());
}

}  // namespace

levelDraft readDraft(const std::string& levelDir) {
    const levelDescription description = readLevelDescription(levelDir);
    levelDraft draft;
    draft.level = snapToCells(description);
    draft.winEffect = description.winEffect;
    draft.escapeEffect = description.escapeEffect;
    return draft;
}

void saveDraft(const levelDraft& draft, const std::string& levelDir) {
    fs::path dir = levelDir;
    while (!dir.has_filename() && dir.has_relative_path()) dir = dir.parent_path();  // "pack/level/"
    const std::string name = dir.filename().string();
    if (name.empty() || name == "." || name == "..") cannotWrite(levelDir, "that is no name for a level folder");
    const fs::path parent = dir.has_parent_path() ? dir.parent_path() : fs::path(".");

    std::error_code error;
    const fs::file_status old = fs::symlink_status(dir, error);
    const bool replacing = fs::exists(old);
    // Only a real folder is replaced: whatever else stands there is not a level this could own.
    if (replacing && !fs::is_directory(old)) cannotWrite(dir, "it is not a folder");
    fs::create_directories(parent, error);
    if (!fs::is_directory(parent)) cannotWrite(parent, error ? plainWords(error) : "it is not a folder");

    const fs::path folder = makeNewFolder(dir, parent);
    auto dropNew = [&] {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    };
    try {
        writeLevel(draft, folder);
    } catch (const std::string& message) {
        dropNew();
        throw told(message, folder, dir);
    } catch (const std::exception& failure) {
        dropNew();
        cannotWrite(dir, failure.what());
    }

    if (!replacing) {
        fs::rename(folder, dir, error);
        if (error) {
            dropNew();
            cannotWrite(dir, plainWords(error));
        }
        return;
    }
    // Two renames: the old level only goes once the new one stands in its place.
    const fs::path aside = freeName(dir, parent);
    fs::rename(dir, aside, error);
    if (error) {
        dropNew();
        cannotWrite(dir, plainWords(error));
    }
    fs::rename(folder, dir, error);
    if (error) {
        std::error_code ignored;
        fs::rename(aside, dir, ignored);
        dropNew();
        cannotWrite(dir, plainWords(error));
    }
    // The level is saved: an old copy that will not go is hidden by its dot, and harmless.
    std::error_code ignored;
    fs::remove_all(aside, ignored);
}
