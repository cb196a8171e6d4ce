// What a win does to each of the player's files when the file is not what the game wrote: every
// entry the file held is kept, or the file is left exactly as it stands.
#include "asPlayer.h"
#include "catalogue/bestMoves.h"
#include "catalogue/levelPars.h"
#include "catalogue/playerSettings.h"
#include "catalogue/recordFile.h"
#include "catalogue/sauvegarde.h"
#include "scratchFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// One of the player's files, what it holds before the win, and the win that rewrites it.
struct playerFileKind {
    const char* name;
    std::string path;
    std::string seed;  // lines that a rewrite must keep
    std::size_t limit;
    std::string (*win)();  // answers what was said on standard error
};

std::string winRecord() {
    std::ostringstream said;
    try {
        sauvegarde::init();
    } catch (const std::string&) {}
    try {
        sauvegarde::terminate("level/b/new");
    } catch (const std::string& message) {
        said << message << ": " << recordFailureCause() << '\n';
    }
    return said.str();
}

std::string winBest() {
    std::ostringstream said;
    bestMoves best;
    best.read(said);
    best.won("level/b/new", 5, said);
    return said.str();
}

std::string winPar() {
    std::ostringstream said;
    levelPars pars;
    pars.read(said);
    pars.found("level/b/new", 9, said);
    return said.str();
}

std::string switchSoundOff() {
    std::ostringstream said;
    playerSettings settings;
    settings.read(said);
    settings.sound = false;
    settings.write(said);
    return said.str();
}

const playerFileKind kinds[] = {
    {"record", "sav/terminatedLevel.sav", "level/pack1/Tessarin\nlevel/a/x\n", playerFileLimit, winRecord},
    {"best moves", "sav/bestMoves.sav", "level/pack1/Tessarin 12\nlevel/a/x 7\n", playerFileLimit, winBest},
    {"pars", "sav/par.sav", "level/pack1/Tessarin 10\nlevel/a/x 6\n", playerFileLimit, winPar},
    {"settings", "sav/settings.sav", "infoStrip on\nzoom 150\nfutureSetting 3\n", settingsFileLimit, switchSoundOff},
};

// What stands under the file's name before the win.
enum class standing { plain, damagedLine, unreadable, pipe, linkToFullDevice, tooLarge };

struct hazard {
    const char* what;
    standing kind;
    bool rewritten;  // the win rewrites the file, keeping every entry; else it is left untouched
};

const hazard hazards[] = {
    {"a plain file", standing::plain, true},
    {"a damaged line", standing::damagedLine, true},
    {"a file the player may write but not read", standing::unreadable, false},
    {"a pipe", standing::pipe, false},
    {"a link to /dev/full", standing::linkToFullDevice, false},
    {"a file past the size limit", standing::tooLarge, false},
};

void makeStanding(const playerFileKind& file, const hazard& h) {
    switch (h.kind) {
    case standing::plain: writeFile(file.path, file.seed); break;
    case standing::damagedLine: writeFile(file.path, file.seed + "\x01\x02 junk ~\n"); break;
    case standing::unreadable:
        writeFile(file.path, file.seed);
        ::chmod(file.path.c_str(), 0200);
        break;
    case standing::pipe: ::mkfifo(file.path.c_str(), 0600); break;
    case standing::linkToFullDevice: fs::create_symlink("/dev/full", file.path); break;
    case standing::tooLarge: {
        std::string content = file.seed;
        while (content.size() <= file.limit) content += file.seed;
        writeFile(file.path, content);
        break;
    }
    }
}

struct snapshot {
    fs::file_type type;
    std::string bytes;  // of a regular file
    std::string link;   // of a link
};

snapshot take(const std::string& path) {
    snapshot s{fs::symlink_status(path).type(), "", ""};
    if (s.type == fs::file_type::regular) s.bytes = readFile(path).value_or("");
    if (s.type == fs::file_type::symlink) s.link = fs::read_symlink(path).string();
    return s;
}

TEST(playerFileSafety, aWinKeepsEveryEntryOrLeavesTheFileAsItStands) {
    for (const playerFileKind& file : kinds)
        for (const hazard& h : hazards) {
            SCOPED_TRACE(std::string(file.name) + " as " + h.what);
            scratchFolder here;
            makeFolder("sav");
            makeStanding(file, h);
            handToPlayer(here.path());
            ::chmod(file.path.c_str(), h.kind == standing::unreadable ? 0200 : 0644);
            // The lines of an unreadable file as the test itself sees them.
            ::chmod(here.path().c_str(), 0755);
            sauvegarde::levelList.clear();
            const snapshot before = take(file.path);

            const std::string said = asPlayer(file.win);

            ::chmod(file.path.c_str(), 0644);
            const snapshot after = take(file.path);
            if (!h.rewritten) {
                EXPECT_EQ(after.type, before.type);
                EXPECT_EQ(after.link, before.link);
                EXPECT_EQ(after.bytes.size(), before.bytes.size());
                EXPECT_TRUE(after.bytes == before.bytes) << "the file was written over";
                EXPECT_NE(said, "") << "nothing said of the file";
                continue;
            }
            ASSERT_EQ(after.type, fs::file_type::regular);
            std::istringstream seed(file.seed);
            for (std::string line; std::getline(seed, line);)
                EXPECT_NE(after.bytes.find(line + "\n"), std::string::npos) << line << " was lost:\n" << after.bytes;
        }
}

// The same path, rewritten by two "games": each read before the other's win.
TEST(playerFileSafety, twoGamesOnOneFolderKeepEachOthersWins) {
    scratchFolder here;
    makeFolder("sav");
    writeFile("sav/terminatedLevel.sav", "level/a/old\n");
    std::ostringstream said;
    bestMoves firstBest, secondBest;
    levelPars firstPars, secondPars;
    playerSettings firstSettings, secondSettings;
    firstBest.read(said), firstPars.read(said), firstSettings.read(said);
    secondBest.read(said), secondPars.read(said), secondSettings.read(said);
    sauvegarde::init();  // the first game's record, read before the second game's win

    // The second game wins L2 and changes the zoom...
    const std::list<std::string> firstList = sauvegarde::levelList;
    sauvegarde::terminate("level/a/L2");
    secondBest.won("level/a/L2", 8, said);
    secondPars.found("level/a/L2", 8, said);
    secondSettings.zoomPercent = 200;
    secondSettings.write(said);
    // ...then the first game, which never read again, wins L1 and hides the strip.
    sauvegarde::levelList = firstList;
    sauvegarde::terminate("level/a/L1");
    firstBest.won("level/a/L1", 4, said);
    firstPars.found("level/a/L1", 4, said);
    firstSettings.infoStrip = true;
    firstSettings.write(said);

    EXPECT_EQ(said.str(), "");
    EXPECT_EQ(readFile("sav/terminatedLevel.sav"), "level/a/old\nlevel/a/L2\nlevel/a/L1\n");
    EXPECT_EQ(readFile("sav/bestMoves.sav"), "level/a/L2 8\nlevel/a/L1 4\n");
    EXPECT_EQ(readFile("sav/par.sav"), "level/a/L2 8\nlevel/a/L1 4\n");
    EXPECT_EQ(readFile("sav/settings.sav"), "infoStrip on\nzoom 200\n");
}

// Two processes winning level after level at the same time: the lock lets no win slip between
// another game's read and its write.
TEST(playerFileSafety, twoGamesWinningAtOnceLoseNothing) {
    scratchFolder here;
    makeFolder("sav");
    writeFile("sav/terminatedLevel.sav", "");
    const int wins = 60;
    pid_t children[2];
    for (int game = 0; game < 2; ++game) {
        children[game] = ::fork();
        ASSERT_GE(children[game], 0);
        if (children[game] == 0) {
            std::ostringstream said;
            try {
                sauvegarde::init();
                bestMoves best;
                best.read(said);
                for (int i = 0; i < wins; ++i) {
                    const std::string level = "level/g" + std::to_string(game) + "/" + std::to_string(i);
                    sauvegarde::terminate(level);
                    best.won(level, i + 1, said);
                }
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(said.str().empty() ? 0 : 1);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    sauvegarde::init();
    bestMoves best;
    std::ostringstream said;
    best.read(said);
    for (int game = 0; game < 2; ++game)
        for (int i = 0; i < wins; ++i) {
            const std::string level = "level/g" + std::to_string(game) + "/" + std::to_string(i);
            EXPECT_TRUE(sauvegarde::isTerminated(level)) << level;
            EXPECT_EQ(best.of(level), i + 1) << level;
        }
    EXPECT_EQ(sauvegarde::levelList.size(), 2u * wins);
}

TEST(playerFileSafety, aDamagedLineIsSaidOnceThoughEveryScreenReadsTheFile) {
    scratchFolder here;
    makeFolder("sav");
    writeFile("sav/settings.sav", "infoStrip maybe\n");
    writeFile("sav/bestMoves.sav", "level/a/x seven\n");
    std::ostringstream said;
    for (int screen = 0; screen < 3; ++screen) {
        playerSettings settings;
        settings.read(said);
        bestMoves best;
        best.read(said);
    }
    const std::string text = said.str();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
}

}  // namespace
