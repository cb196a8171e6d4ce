#pragma once

#include <list>
#include <string>

// The record of solved levels, kept in "sav/terminatedLevel.sav" (one level path per line).
class sauvegarde {
public:
    static void init();
    static void terminate(std::string levelPath);
    static bool isTerminated(std::string levelPath);

    static std::list<std::string> levelList;
};

// Why the last init or terminate that failed could not read or write the record ("No such file
// or directory", "is a folder, not a file", ...), for the player's message: the message thrown
// is the same whatever the cause.
const std::string& recordFailureCause();
// Whether the last terminate that failed left the record alone because it could not read it:
// writing then would drop the levels it holds.
bool recordLeftUnread();
