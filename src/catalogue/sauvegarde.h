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
