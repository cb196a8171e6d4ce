#include "endless/endlessLevels.h"

#include "catalogue/treeScan.h"

#include <ctime>
#include <random>
#include <sys/stat.h>

std::string keptFolderOf(const levelCode& code) { return std::string(keptRoot) + "/" + code.text(); }

std::optional<std::string> codeOfKeptFolder(const std::string& path) {
    const std::string prefix = std::string(keptRoot) + "/";
    if (path.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    const std::string rest = path.substr(prefix.size());
    if (!parseLevelCode(rest)) return std::nullopt;
    return rest;
}

bool isKeptLevel(const std::string& folder) {
    struct stat info;
    return ::stat((folder + "/level.xml").c_str(), &info) == 0;
}

std::optional<std::string> endlessFolderFor(const levelCode& code, const std::string& levelRoot) {
    for (const std::string& pack : sortedGoodEntries(levelRoot))
        for (const std::string& name : sortedGoodEntries(levelRoot + pack)) {
            const std::string folder = levelRoot + pack + "/" + name;
            if (!isEndlessFolder(folder)) continue;
            try {
                if (letterOf(readEndlessFolder(folder)) == code.letter) return folder;
            } catch (const std::string&) {
                // A folder that does not read makes no level; levelcheck tells its maker why.
            }
        }
    return std::nullopt;
}

levelCode freshCode(const endlessDescription& description) {
    levelCode code;
    code.letter = letterOf(description);
    if (description.daily) {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        code.seed = dailySeed(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
        return code;
    }
    std::random_device device;
    std::uniform_int_distribution<unsigned long long> seeds(10000, 99999);
    for (int tries = 0; tries < 100; ++tries) {
        code.seed = seeds(device);
        if (!isKeptLevel(keptFolderOf(code))) break;
    }
    return code;
}
