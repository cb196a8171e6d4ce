#include "catalogue/fileList.h"

#include "catalogue/sauvegarde.h"

#include <dirent.h>
#include <sys/stat.h>
#include <vector>

namespace {

// Names of the entries of a folder, in the order the system lists them; none when it cannot be
// listed (missing, or a plain file).
std::vector<std::string> listEntries(const std::string& folder) {
    std::vector<std::string> names;
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) return names;
    while (const dirent* entry = ::readdir(listing)) names.emplace_back(entry->d_name);
    ::closedir(listing);
    return names;
}

// A missing cover is the usual case, so it is not handed to the picture loader, which would
// print a failure for each coverless pack.
bool loadCover(sf::Image& cover, const std::string& file) {
    struct stat info;
    if (::stat(file.c_str(), &info) != 0) return false;
    return cover.loadFromFile(file);
}

}  // namespace

bool isGoodDirectory(const std::string& name) { return name.find('.') == std::string::npos; }

level::level(std::string path, std::string name)
    : name(std::move(name)), path(std::move(path)), terminated(sauvegarde::isTerminated(this->path)) {}

pack::pack(std::string path, std::string name) : name(std::move(name)) {
    if (!loadCover(cover, path + "/cover.png")) cover.create(200, 200, sf::Color(255, 255, 255, 255));

    for (const std::string& entry : listEntries(path))
        if (isGoodDirectory(entry)) levels.emplace_back(path + "/" + entry, entry);
    levels.sort();  // stable
}

levelFolder::levelFolder() : levelFolder("level/") {}

levelFolder::levelFolder(const std::string& root) {
    for (const std::string& entry : listEntries(root))
        if (isGoodDirectory(entry)) packs.emplace_back(root + entry, entry);
    // Relinks nodes without copying them, so every cover keeps its address.
    packs.sort();
}

// std::string compares through char_traits<char>, which orders bytes as unsigned char.
bool operator<(const level& a, const level& b) { return a.name < b.name; }

bool operator<(const pack& a, const pack& b) { return a.name < b.name; }
