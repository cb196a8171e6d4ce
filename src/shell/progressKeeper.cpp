#include "shell/progressKeeper.h"

#include "catalogue/sauvegarde.h"

#include <ostream>

progressKeeper::progressKeeper(std::ostream& messages) : messages(messages) {}

void progressKeeper::reload() {
    try {
        sauvegarde::init();
    } catch (const std::string& message) {
        messages << "Orlam: cannot read the record of solved levels \"sav/terminatedLevel.sav\" (" << message
                 << "); levels solved before are not marked" << std::endl;
    }
    for (const std::string& path : unsaved)
        if (!sauvegarde::isTerminated(path)) sauvegarde::levelList.push_back(path);
}

void progressKeeper::solved(const std::string& levelPath) {
    try {
        sauvegarde::terminate(levelPath);
    } catch (const std::string& message) {
        unsaved.push_back(levelPath);
        messages << "Orlam: cannot write the record of solved levels \"sav/terminatedLevel.sav\" (" << message << "); "
                 << levelPath << " counts as solved until the game ends" << std::endl;
    }
}
