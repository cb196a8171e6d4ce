/*
 * Loads the player's preferences from a text file and merges them back into it on a write. Both
 * ways go through parse: read runs it on this object, and write runs it on a scratch object to
 * learn what the file says now. asRead ties the two together, since a field that differs from it
 * counts as changed by this copy. A write with no read before it therefore compares against the
 * defaults.
 */
#include "catalogue/playerSettings.h"

#include "catalogue/recordFile.h"

#include <cctype>
#include <ostream>
#include <sstream>

namespace {

// "on" or "off"; anything else does not read.
bool readSwitch(const std::string& word, bool& value) {
    if (word == "on") value = true;
    else if (word == "off") value = false;
    else return false;
    return true;
}

// A setting's name is a word of letters and digits: a line that starts otherwise is damage, not
// a newer game's setting, and is not kept.
bool plainName(const std::string& name) {
    // A line that starts with a space has an empty name, so " zoom 150" is damage.
    if (name.empty()) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

// A zoom in whole percent, from 100 to 1000, in plain digits.
bool readZoom(const std::string& word, int& percent) {
    // The length is checked before std::stoi, so the number cannot overflow. "0150" reads as 150,
    // while "+150", "99" and "1001" fail and leave percent untouched.
    if (word.empty() || word.size() > 4) return false;
    for (char c : word)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    const int value = std::stoi(word);
    if (value < 100 || value > 1000) return false;
    percent = value;
    return true;
}

}  // namespace

void playerSettings::read(std::ostream& messages) {
    *this = playerSettings(file);
    // Whatever the read finds, this copy has changed nothing yet.
    struct setAsRead {
        // The destructor runs on every way out, early returns included, so asRead matches the
        // fields even when the file is missing and the defaults stand.
        playerSettings& settings;
        ~setAsRead() { settings.asRead = settings.current(); }
    } atEnd{*this};
    const playerFile found = readPlayerFile(file, settingsFileLimit);
    if (found.file.status == outsideFile::state::missing) return;
    if (!found.file.read()) {
        if (found.changed)
            messages << "Orlam: cannot read the settings \"" << file << "\" (" << found.file.problem
                     << "); the defaults are used, and the file is left as it is" << std::endl;
        return;
    }
    // Every screen reads the settings: what is wrong with a line is said once.
    std::ostringstream quiet;
    // An unchanged file is still parsed, because the reset above emptied this copy; only its
    // messages are dropped.
    parse(found.file.content, found.changed ? messages : quiet);
}

void playerSettings::parse(const std::string& content, std::ostream& messages) {
    int number = 0;
    for (std::string& line : linesOf(content)) {
        ++number;
        // linesOf already takes one carriage return before a line feed; this removes the one left
        // on a last line without a line feed.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const std::size_t space = line.find(' ');
        const std::string name = line.substr(0, space);
        // Only the first space splits the line. Without one the value is empty, which neither
        // readSwitch nor readZoom accepts.
        const std::string value = space == std::string::npos ? std::string() : line.substr(space + 1);
        bool on = false;
        if (name == "infoStrip" || name == "fullscreen") {
            if (!readSwitch(value, name == "infoStrip" ? infoStrip : fullscreen))
                messages << "Orlam: line " << number << " of \"" << file << "\" is damaged and was ignored"
                         << std::endl;
        } else if (name == "zoom") {
            if (!readZoom(value, zoomPercent)) {
                // zoomPercent keeps its earlier value here: the default, or that of a readable
                // zoom line above.
                unreadZooms.push_back(line);
                messages << "Orlam: line " << number << " of \"" << file
                         << "\" names a zoom this game cannot show and was ignored" << std::endl;
            }
        } else if (name == "sound") {
            if (readSwitch(value, on)) sound = on;
            else
                messages << "Orlam: line " << number << " of \"" << file << "\" is damaged and was ignored"
                         << std::endl;
        } else if (!plainName(name)) {
            messages << "Orlam: line " << number << " of \"" << file << "\" is damaged and was ignored" << std::endl;
        } else {
            unknownLines.push_back(line);
            messages << "Orlam: line " << number << " of \"" << file
                     << "\" names no setting of this game and was ignored" << std::endl;
        }
    }
}

void playerSettings::write(std::ostream& messages) {
    // Both snapshots are taken before the update, because the merge overwrites the fields and
    // asRead as it goes.
    const values mine = current();
    const values before = asRead;
    // Under the folder's lock, what the file says now stands for every preference this copy did
    // not change, so that one screen's or one game's write does not undo another's.
    const playerFileUpdate update = updatePlayerFile(file, settingsFileLimit, [&](const std::string& content) {
        playerSettings now(file);
        std::ostringstream ignored;
        now.parse(content, ignored);
        // If this copy turned fullscreen on since its read and the file has meanwhile gained
        // "infoStrip on", the result has both.
        if (mine.infoStrip == before.infoStrip) infoStrip = now.infoStrip;
        if (mine.zoomPercent == before.zoomPercent) {
            zoomPercent = now.zoomPercent;
            unreadZooms = now.unreadZooms;
        } else {
            unreadZooms.clear();
        }
        if (mine.fullscreen == before.fullscreen) fullscreen = now.fullscreen;
        if (mine.sound == before.sound) sound = now.sound;
        unknownLines = now.unknownLines;
        asRead = current();

        // Lines come out in this fixed order, whatever order the file had. A damaged line other
        // than a zoom is in neither list, so it disappears here.
        std::string written = std::string("infoStrip ") + (infoStrip ? "on" : "off") + "\n";
        if (zoomPercent != 100) written += "zoom " + std::to_string(zoomPercent) + "\n";
        if (fullscreen) written += "fullscreen on\n";
        for (const std::string& line : unreadZooms) written += line + "\n";
        if (sound) written += std::string("sound ") + (*sound ? "on" : "off") + "\n";
        for (const std::string& line : unknownLines) written += line + "\n";
        return written;
    });
    if (update.written) return;
    // A failed replacement is told at each attempt, an unreadable file once a run. In the
    // unreadable case the merge never ran, so the fields still hold this copy's values.
    if (!update.unreadable) {
        messages << "Orlam: cannot write the settings \"" << file << "\" (" << update.cause
                 << "); the change lasts until the game ends" << std::endl;
    } else if (firstWordOf(file, "not updated")) {
        messages << "Orlam: the settings \"" << file << "\" cannot be read (" << update.cause
                 << "), so they are not updated while the game runs; changes last until the game ends" << std::endl;
    }
}
