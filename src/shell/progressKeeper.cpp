/*
 * Keeps play going when the record of solved levels fails, by holding in memory the wins that
 * could not be written. A failed write in solved puts the level on a list, and each reload merges
 * that list into the record's own after trying to read it.
 */
#include "shell/progressKeeper.h"

#include "catalogue/recordFile.h"
#include "catalogue/sauvegarde.h"

#include <ostream>

progressKeeper::progressKeeper(std::ostream& messages) : messages(messages) {}

void progressKeeper::reload() {
    try {
        sauvegarde::init();
        // A good read forgets the old cause, so the same trouble coming back later is told again.
        unreadCause.clear();
    } catch (const std::string& message) {
        // The record is read at every visit of the browser: the same trouble is said once.
        if (recordFailureCause() != unreadCause)
            messages << "Orlam: cannot read the record of solved levels \"sav/terminatedLevel.sav\" (" << message
                     << ": " << recordFailureCause() << "); levels solved before are not marked" << std::endl;
        unreadCause = recordFailureCause();
    }
    // This runs after a failed read too, and the test keeps a level from being listed twice.
    for (const std::string& path : unsaved)
        if (!sauvegarde::isTerminated(path)) sauvegarde::levelList.push_back(path);
}

void progressKeeper::solved(const std::string& levelPath) {
    try {
        sauvegarde::terminate(levelPath);
    } catch (const std::string& message) {
        // The level is kept whether or not a message follows.
        unsaved.push_back(levelPath);
        if (!recordLeftUnread())
            messages << "Orlam: cannot write the record of solved levels \"sav/terminatedLevel.sav\" (" << message
                     << ": " << recordFailureCause() << "); " << levelPath << " counts as solved until the game ends"
                     << std::endl;
        else if (firstWordOf("sav/terminatedLevel.sav", "not updated"))
            messages << "Orlam: the record of solved levels \"sav/terminatedLevel.sav\" cannot be read (" << message
                     << ": " << recordFailureCause() << "), so it is not updated while the game runs; " << levelPath
                     << " counts as solved until the game ends" << std::endl;
    }
}
