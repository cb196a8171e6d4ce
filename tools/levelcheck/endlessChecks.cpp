/*
 * Checks an endless level folder by reading it with the game's own reader, and picks between that
 * check and the ordinary one. The reader stops at its first refusal, so a folder gives at most one
 * error, plus a warning when the preview is missing.
 */
#include "endlessChecks.h"

#include "endless/endlessLevel.h"

#include <sys/stat.h>

findingList checkEndlessLevel(const std::string& levelDir) {
    findingList found;
    const std::string file = levelDir + "/" + endlessFileName;
    try {
        const endlessDescription description = readEndlessFolder(levelDir);
        (void)description;
    } catch (const std::string& message) {
        // The reader's message begins with the file's name; the finding names it already.
        const std::string prefix = file + ": ";
        std::string text = message.compare(0, prefix.size(), prefix) == 0 ? message.substr(prefix.size()) : message;
        int line = 0;
        if (std::sscanf(text.c_str(), "line %d:", &line) == 1) text = text.substr(text.find(':') + 2);
        found.push_back({file, line, 0, finding::kind::error, text});
    }
    struct stat info;
    if (::stat((levelDir + "/snapshot.png").c_str(), &info) != 0)
        found.push_back({levelDir, 0, 0, finding::kind::warning, "no snapshot.png: the browser shows no preview"});
    return found;
}

// The options reach only the ordinary check; an endless folder is checked without them.
findingList checkAnyLevel(const std::string& levelDir, const checkOptions& options) {
    if (isEndlessFolder(levelDir)) return checkEndlessLevel(levelDir);
    return checkLevel(levelDir, options);
}
