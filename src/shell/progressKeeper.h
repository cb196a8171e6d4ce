#pragma once

#include <iosfwd>
#include <list>
#include <string>

// Wraps the record of solved levels for the main loop. A record that cannot be read or written
// never ends the game: the player is told in one line and play goes on. Levels solved while the
// record could not be written stay solved for the rest of the run.
class progressKeeper {
public:
    explicit progressKeeper(std::ostream& messages);
    void reload();  // at the start of every cycle
    void solved(const std::string& levelPath);

private:
    std::ostream& messages;
    std::list<std::string> unsaved;
    std::string unreadCause;  // why the record could not be read at the last reload, once said
};
