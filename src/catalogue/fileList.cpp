#include "catalogue/fileList.h"

#include "catalogue/sauvegarde.h"

#include <sys/stat.h>

namespace {

// A missing cover is the usual case, so it is not handed to the picture loader, which would
// print a failure for each coverless pack.
bool loadCover(sf::Image& cover, const std::string& file) {
    struct stat info;
    if (::stat(file.c_str(), &info) != 0) return false;
    return cover.loadFromFile(file);
}

}  // namespace

level::level(std::string path, std::string name)
    : name(std::move(name)), path(std::move(path)), terminated(sauvegarde::isTerminated(this->path)) {}

pack::pack(std::string path, std::string name) : name(std::move(name)) {
    if (!loadCover(cover, path + "/cover.png")) cover.create(200, 200, sf::Color(255, 255, 255, 255));

    for (const std::string& entry : goodEntries(path)) levels.emplace_back(path + "/" + entry, entry);
    levels.sort();  // stable
}

levelFolder::levelFolder() : levelFolder("level/") {}

levelFolder::levelFolder(const std::string& root) {
    for (const std::string& entry : goodEntries(root)) packs.emplace_back(root + entry, entry);
    // Relinks nodes without copying them, so every cover keeps its address.
    packs.sort();
}

bool operator<(const level& a, const level& b) { return namedBefore(a.name, b.name); }

bool operator<(const pack& a, const pack& b) { return namedBefore(a.name, b.name); }
