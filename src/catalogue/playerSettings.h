#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The player's preferences, kept from one run to the next in a file of lines "<name> <value>".
// A missing file means the defaults. A line that does not read, or names a preference this game
// does not know, is ignored with a line on `messages`; an unknown one is kept as it stands when
// the file is rewritten, so that a newer game's preferences outlive a run of an older one, and so
// is a zoom line whose value does not read. The file is rewritten whole, beside itself and then
// swapped in, like the record of solved levels; a file that cannot be read is never written over.
// What is wrong with the file is said once a run, though every screen reads it.
//
// Several screens hold their own copy while the game runs: a write keeps, for every preference
// this copy did not change since its read, what the file says now, so that one screen's write
// does not undo a change another screen wrote meanwhile.
class playerSettings {
public:
    explicit playerSettings(std::string file = "sav/settings.sav") : file(std::move(file)) {}

    void read(std::ostream& messages);
    void write(std::ostream& messages);

    bool infoStrip = false;   // the strip of moves, par and best is shown
    int zoomPercent = 100;    // the size of every window, in percent (100 to 1000); written only when not 100
    bool fullscreen = false;  // written only when on
    // The game's sounds; until the player chooses, they are on and the file holds no line for them.
    std::optional<bool> sound;
    bool soundOn() const { return sound.value_or(true); }

private:
    struct values {
        bool infoStrip = false;
        int zoomPercent = 100;
        bool fullscreen = false;
        std::optional<bool> sound;
    };
    values current() const { return {infoStrip, zoomPercent, fullscreen, sound}; }
    void parse(const std::string& content, std::ostream& messages);

    std::string file;
    values asRead;  // what the last read or write left, to tell this copy's own changes
    std::vector<std::string> unknownLines;
    std::vector<std::string> unreadZooms;  // unreadable "zoom" lines, kept until the player picks a zoom
};
