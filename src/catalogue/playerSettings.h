#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The player's preferences, kept from one run to the next in a file of lines "<name> <value>".
// A missing file means the defaults. A line that does not read, or names a preference this game
// does not know, is ignored with a line on `messages`; an unknown one is kept as it stands when
// the file is rewritten, so that a newer game's preferences outlive a run of an older one. The
// file is rewritten whole, beside itself and then swapped in, like the record of solved levels.
class playerSettings {
public:
    explicit playerSettings(std::string file = "sav/settings.sav") : file(std::move(file)) {}

    void read(std::ostream& messages);
    void write(std::ostream& messages) const;

    bool infoStrip = false;  // the strip of moves, par and best is shown
    // The game's sounds; until the player chooses, they are on and the file holds no line for them.
    std::optional<bool> sound;
    bool soundOn() const { return sound.value_or(true); }

private:
    std::string file;
    std::vector<std::string> unknownLines;
};
