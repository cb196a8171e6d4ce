#pragma once

#include "endless/endlessLevel.h"

#include <iosfwd>
#include <optional>
#include <string>

// Where generated levels live for the player: each in its own ordinary level folder,
// "sav/endless/<code>", with its level.xml and pictures, so it can be replayed by its code,
// checked with levelcheck and shared. sav/ is the player's own and is never replaced.
const char* const keptRoot = "sav/endless";
std::string keptFolderOf(const levelCode& code);
// The code of a kept level's path, none for any other path.
std::optional<std::string> codeOfKeptFolder(const std::string& path);

// Why a folder holds no whole level, to follow its name in a message ("has no level.xml", "has a
// level.xml that is not a regular file", "has a level.xml that does not load: ..."); empty when
// it holds one. level.xml is read by the level reader the game loads levels with, pictures
// aside: a level the reader takes is one the game plays.
std::string keptLevelFault(const std::string& folder);
bool isKeptLevel(const std::string& folder);  // the folder holds a whole level

// Moves a folder that holds no whole level out of the way, never deleting the player's files:
// "E-8" becomes "E-8.damaged", or "E-8.damaged.2", "E-8.damaged.3", ... when that is taken. The dot
// keeps it out of every listing of codes and levels. Answers its new path; throws a message when
// it cannot be moved.
std::string setAside(const std::string& folder);

// Sets aside a kept folder found damaged (`fault` says how) before its level is made again, with
// one line on `messages` naming both places. False, also said, when it cannot be moved.
bool setAsideToMakeAgain(const std::string& folder, const std::string& fault, std::ostream& messages);

enum class keptState {
    whole,    // the folder holds the level: play it
    missing,  // nothing stands there (any more): make the level
    blocked,  // something damaged stands there and cannot be moved (said)
};
// A code's kept folder, readied for the level to be made or played: a damaged or half-written
// folder is set aside (see setAsideToMakeAgain) and then counts as missing.
keptState readyKeptFolder(const std::string& folder, std::ostream& messages);

// Puts a level made whole in `making` at `kept`. When another game kept the same code meanwhile,
// its level is taken and `making` removed; a folder in the way that holds no whole level is set
// aside first. Answers the line telling of that setting aside, if any; throws a message when the
// level cannot be kept.
std::string keepMadeLevel(const std::string& making, const std::string& kept);

// The first endless folder of the level tree, in the catalogue's order, whose difficulty (or the
// daily puzzle) has the code's letter. When there is none, each endless folder whose description
// cannot be read is told on `faults`, as levelcheck says it: one of them may be the one meant.
std::optional<std::string> endlessFolderFor(const levelCode& code, std::ostream& faults,
                                            const std::string& levelRoot = "level/");

// A code for a new level of the description: the daily puzzle's is today's date; any other a
// random seed of five digits that names nothing kept yet, whole or not.
levelCode freshCode(const endlessDescription& description);
