#include "shell/gameFlow.h"

#include "catalogue/fileList.h"
#include "catalogue/treeScan.h"
#include "editor/draftCheck.h"
#include "editor/draftFile.h"
#include "editor/draftLine.h"
#include "editor/editorScreen.h"
#include "editor/myLevels.h"
#include "endless/endlessLevels.h"
#include "endless/codeScreen.h"
#include "endless/makingScreen.h"
#include "endless/readyLevel.h"
#include "shell/nextLevel.h"
#include "shell/progressKeeper.h"

#include <filesystem>
#include <iostream>
#include <sstream>

namespace {

bool stands(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

}  // namespace

gameFlow::gameFlow(const std::string& startCode, progressKeeper& progress, screenServices& services, int& status)
    : startCode(startCode), progress(progress), services(services), status(status) {
    status = 0;
}

screenNext gameFlow::frame(sf::RenderWindow&, const frameInput&, screenServices&) {
    switch (waiting) {
    case step::begin: return begin();
    case step::startCode: return startCodeReady();
    case step::browsed: return browsed();
    case step::freshLevel: return freshLevel();
    case step::remade: return remade();
    case step::typedCode: return typedCodeClosed();
    case step::codeReady: return codeReadied();
    case step::faultSaid: return toBrowser();
    case step::played: return nextVisit();
    case step::edited: return editorClosed();
    default: return screenNext::close();
    }
}

screenNext gameFlow::begin() {
    if (startCode.empty()) return nextVisit();
    // The command line's code is played first, then the game goes on as after any level. A whole
    // kept level plays even when no folder of this tree makes its code: it may be shared.
    const levelCode code = *parseLevelCode(startCode);
    std::ostringstream unread;
    startFolder = endlessFolderFor(code, unread);
    unreadFolders = unread.str();
    waiting = step::startCode;
    return screenNext::open(readyEndlessLevel(startFolder, code, std::cerr, ready));
}

screenNext gameFlow::startCodeReady() {
    if (!startFolder && !ready) {
        const levelCode code = *parseLevelCode(startCode);
        const std::string kept = keptFolderOf(code);
        std::cerr << unreadFolders;
        if (stands(kept)) std::cerr << "orlam: " << kept << ' ' << keptLevelFault(kept) << '\n';
        std::cerr << "orlam: no endless level of the level tree makes codes beginning with " << code.letter << '\n';
        status = 1;
        waiting = step::quit;
        return screenNext::close();
    }
    if (ready) {
        path = *ready;
        origin = startFolder.value_or("");
        after = afterLevel::sameLevel;
    }
    return nextVisit();
}

screenNext gameFlow::nextVisit() {
    progress.reload();
    if (after == afterLevel::nextLevel && !origin.empty()) {
        // After a generated level, the next level is a new one of the same Endless folder: the one
        // made ahead when it is there, under the making screen while it is still being made.
        if (ahead && ahead->origin == origin) {
            if (ahead->maker->succeeded()) {
                path = ahead->kept;
                ahead.reset();
                return load();
            }
            if (!ahead->maker->finished()) {
                // The player waits for it now, and a level made ahead keeps the lowest priority,
                // at which a busy machine would hardly make it: it is called off and made again at
                // the player's. The same code makes the same level.
                const levelCode code = ahead->code;
                ahead.reset();
                waiting = step::freshLevel;
                return screenNext::open(readyEndlessLevel(origin, code, std::cerr, ready));
            }
        }
        ahead.reset();
        path = origin;
        return levelChosen();
    }
    // Any other way on but the same level again leaves the level made ahead: its making is called
    // off, and nothing of it is kept.
    if (after != afterLevel::sameLevel) ahead.reset();
    if (after == afterLevel::nextLevel) {
        // A fresh catalogue: packs or levels may have come or gone since the browser's visit.
        const std::optional<levelSpot> next = nextLevel(listedPacksOf(levelFolder()), path);
        if (next) {
            path = next->path;
            packIndex = next->pack;  // the browser opens on the pack of the level played last
        } else {
            after = afterLevel::browser;
        }
    }
    if (after == afterLevel::browser) {
        waiting = step::browsed;
        choice = browserChoice();
        return screenNext::open(std::make_unique<browserVisit>(packIndex, choice, services));
    }
    return levelChosen();
}

screenNext gameFlow::browsed() {
    if (choice.editor != browserChoice::edit::none) return openEditor();
    if (choice.typeCode) {
        waiting = step::typedCode;
        return screenNext::open(codeScreen(typed));
    }
    if (!choice.chosen) {
        waiting = step::quit;
        return screenNext::close();
    }
    path = choice.path;
    return levelChosen();
}

screenNext gameFlow::levelChosen() {
    if (after != afterLevel::sameLevel) origin.clear();
    if (isEndlessFolder(path)) {
        // A level of the Endless pack: a new level is made and played from where it is kept.
        origin = path;
        waiting = step::freshLevel;
        return screenNext::open(readyFreshEndlessLevel(path, std::cerr, ready));
    }
    return load();
}

screenNext gameFlow::freshLevel() {
    if (!ready) return toBrowser();
    path = *ready;
    return load();
}

screenNext gameFlow::toBrowser() {
    after = afterLevel::browser;
    return nextVisit();
}

// A level that cannot be read is reported and ends the game. A kept generated level is the
// player's own file, and its code says how to make it anew: one that does not load is set aside and
// made again under the making screen, and the game goes on; when it cannot be made (said on
// standard error), the player is back in the browser.
screenNext gameFlow::load() {
    level = std::make_unique<niveau>();
    const std::optional<std::string> codeText = codeOfKeptFolder(path);
    if (!codeText) {
        try {
            std::string copy = path;
            level->load(copy);
        } catch (const std::string& message) {
            std::cout << "Erreur dans la description du niveau:" << message << std::endl;
            waiting = step::quit;
            return screenNext::close();
        }
        return play();
    }
    const levelCode code = *parseLevelCode(*codeText);
    try {
        level->load(path);
        return play();
    } catch (const std::string& message) {
        if (isKeptLevel(path)) {
            // The check and the load disagree only when the file changed in between.
            std::cerr << "orlam: " << path << " does not load: " << message << '\n';
            return toBrowser();
        }
    }
    const bool standing = stands(path);
    // origin: the Endless pack's folder the level is made from, found by its code when empty.
    if (origin.empty()) origin = endlessFolderFor(code, std::cerr).value_or("");
    if (origin.empty()) {
        std::cerr << "orlam: " << path << ' ' << (standing ? keptLevelFault(path) : "is missing")
                  << ", and no endless level of the level tree makes codes beginning with " << code.letter << '\n';
        return toBrowser();
    }
    if (!standing) std::cerr << "orlam: " << path << " is missing, the level is made again from its code\n";
    waiting = step::remade;
    return screenNext::open(readyEndlessLevel(origin, code, std::cerr, ready));
}

screenNext gameFlow::remade() {
    if (!ready) return toBrowser();
    level = std::make_unique<niveau>();
    try {
        level->load(*ready);
    } catch (const std::string& message) {
        std::cerr << "orlam: " << *ready << " was made again and still does not load: " << message << '\n';
        return toBrowser();
    }
    path = *ready;
    return play();
}

// A typed code plays as the command line's does: kept whole already, or made from the Endless
// folder whose letter it bears; when no folder makes it, the field's window says so.
screenNext gameFlow::typedCodeClosed() {
    if (!typed) return toBrowser();
    std::ostringstream unread;
    typedFolder = endlessFolderFor(*typed, unread);
    std::cerr << unread.str();
    if (!typedFolder && !isKeptLevel(keptFolderOf(*typed))) {
        waiting = step::faultSaid;
        return screenNext::open(makingFaultScreen("no Endless level of the level tree makes codes beginning with " +
                                                  std::string(1, typed->letter)));
    }
    waiting = step::codeReady;
    return screenNext::open(readyEndlessLevel(typedFolder, *typed, std::cerr, ready));
}

screenNext gameFlow::codeReadied() {
    if (!ready) return toBrowser();
    path = *ready;
    origin = typedFolder.value_or("");
    return load();
}

// While a generated level is played, the next one of its folder is made on the processor time the
// game leaves, so that Enter on the card plays it at once. The daily puzzle has no next one.
void gameFlow::makeAhead() {
    if (ahead && ahead->origin == origin) return;
    ahead.reset();
    if (origin.empty()) return;
    std::optional<endlessDescription> description;
    try {
        description = readEndlessFolder(origin);
    } catch (const std::string&) {
        return;  // said when the player asks for the next level
    }
    if (description->daily) return;
    auto next = std::make_unique<levelAhead>();
    next->origin = origin;
    next->code = freshCode(*description);
    next->kept = keptFolderOf(next->code);
    std::ostringstream quiet;
    if (readyKeptFolder(next->kept, quiet) != keptState::missing) return;
    next->maker = std::make_unique<endlessMaker>(*description, next->code, next->kept, true);
    ahead = std::move(next);
}

screenNext gameFlow::play() {
    makeAhead();
    waiting = step::played;
    return screenNext::open(
        std::make_unique<levelRun>(std::move(level), path, origin, progress, playerScores{best, pars}, after));
}

// The editor opens on a new level, on a copy of a level in the player's own pack (a level of that
// pack is edited in place), or on a level pasted as a line, which is added to the pack at once.
screenNext gameFlow::openEditor() {
    levelDraft draft;
    std::string folder;
    switch (choice.editor) {
    case browserChoice::edit::level: try { draft = readDraft(choice.path);
        } catch (const std::string& message) {
            std::cerr << "orlam: " << choice.path << " cannot be edited: " << message << '\n';
            return toBrowser();
        }
        folder = isMyLevel(choice.path) ? choice.path : newLevelFolder(levelNameOf(choice.path));
        break;
    case browserChoice::edit::pasted: {
        std::string fault;
        draft = readDraftLine(choice.pasted, fault).value_or(newDraft());
        folder = newLevelFolder("Shared");
        bool playable = true;
        for (const draftFinding& finding : checkDraft(draft)) playable = playable && !finding.stopsSaving;
        if (playable) {
            try {
                saveDraft(draft, folder);
                redrawMyLevelsCover(std::cerr);
            } catch (const std::string& message) {
                std::cerr << "orlam: the pasted level was not added: " << message << '\n';
            }
        }
        break;
    }
    default:
        draft = newDraft();
        folder = newLevelFolder("New");
        break;
    }
    waiting = step::edited;
    return screenNext::open(
        editorScreen(std::move(draft), folder, [this](const std::string& dir) { return playFromEditor(dir); }));
}

// P in the editor: the saved level played as any other, the win recorded; whatever its end, the
// editor comes back.
std::unique_ptr<screen> gameFlow::playFromEditor(const std::string& levelDir) {
    auto played = std::make_unique<niveau>();
    try {
        std::string copy = levelDir;
        played->load(copy);
    } catch (const std::string& message) {
        std::cerr << "orlam: " << levelDir << " does not load: " << message << '\n';
        return nullptr;
    }
    return std::make_unique<levelRun>(std::move(played), levelDir, "", progress, playerScores{best, pars},
                                      afterEditorPlay);
}

// Back in the browser on the player's own pack, where the level just saved shows.
screenNext gameFlow::editorClosed() {
    const std::vector<std::string> packs = sortedGoodEntries("level/");
    const std::string mine = std::string(myLevelsPack).substr(std::string("level/").size());
    for (std::size_t i = 0; i < packs.size(); ++i)
        if (packs[i] == mine) packIndex = static_cast<int>(i);
    return toBrowser();
}
