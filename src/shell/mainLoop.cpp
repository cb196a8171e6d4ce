#include "shell/mainLoop.h"

#include "browser/explorer.h"
#include "catalogue/bestMoves.h"
#include "catalogue/fileList.h"
#include "catalogue/levelPars.h"
#include "catalogue/playerSettings.h"
#include "endless/endlessLevels.h"
#include "endless/readyLevel.h"
#include "play/niveau.h"
#include "play/levelScreen.h"
#include "cards/resultCardScreen.h"
#include "shell/nextLevel.h"
#include "session/score.h"
#include "shell/progressKeeper.h"
#include "sound/soundPlayer.h"
#include "window/centredWindow.h"
#include "window/frameClock.h"
#include "window/gameScreen.h"
#include "window/screenLoop.h"

#include <SFML/Graphics.hpp>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

void readScreenChoice() {
    playerSettings settings;
    settings.read(std::cerr);
    gameScreen::choose({settings.zoomPercent, settings.fullscreen});
}

namespace {

// Every change of zoom or fullscreen goes to the player's settings at once.
void keepScreenChoice() {
    gameScreen::onChange([](const screenChoice& choice) {
        playerSettings settings;
        std::ostringstream quiet;  // its lines were said when the game started
        settings.read(quiet);
        settings.zoomPercent = choice.zoomPercent;
        settings.fullscreen = choice.fullscreen;
        settings.write(std::cerr);
    });
}

}  // namespace

void intro() {
    sf::Image picture;
    picture.loadFromFile("img/accueil.png");
    sf::RenderWindow splash;
    openCentredWindow(splash, 397, 264, "Tolvrin", sf::Style::None);
    sf::Texture texture;
    texture.loadFromImage(picture);
    sf::Sprite sprite(texture);
    splash.draw(sprite);
    displayFrame(splash);
    sf::sleep(sf::seconds(3.f));
}

namespace {

// Loads the chosen level; a level that cannot be read is reported and ends the game.
bool loadLevel(niveau& level, const std::string& path) {
    try {
        std::string copy = path;
        level.load(copy);
    } catch (const std::string& message) {
        std::cout << "Erreur dans la description du niveau:" << message << std::endl;
        return false;
    }
    return true;
}

// A kept generated level is the player's own file, and its code says how to make it anew: one
// that does not load is set aside and made again under the making screen, and the game goes on.
// False, said on standard error, when it cannot be made: the player is then back in the browser.
// origin: the Endless pack's folder the level is made from, found by its code when empty.
bool loadKeptLevel(std::unique_ptr<niveau>& level, sf::RenderWindow& window, const levelCode& code, std::string& path,
                   std::string& origin) {
    try {
        level->load(path);
        return true;
    } catch (const std::string& message) {
        if (isKeptLevel(path)) {
            // The check and the load disagree only when the file changed in between.
            std::cerr << "orlam: " << path << " does not load: " << message << '\n';
            return false;
        }
    }
    std::error_code ignored;
    const bool stands = std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
    if (origin.empty()) origin = endlessFolderFor(code, std::cerr).value_or("");
    if (origin.empty()) {
        std::cerr << "orlam: " << path << ' ' << (stands ? keptLevelFault(path) : "is missing")
                  << ", and no endless level of the level tree makes codes beginning with " << code.letter << '\n';
        return false;
    }
    if (!stands) std::cerr << "orlam: " << path << " is missing, the level is made again from its code\n";
    const std::optional<std::string> ready = readyEndlessLevel(window, origin, code, std::cerr);
    if (!ready) return false;
    level = std::make_unique<niveau>();
    try {
        level->load(*ready);
    } catch (const std::string& message) {
        std::cerr << "orlam: " << *ready << " was made again and still does not load: " << message << '\n';
        return false;
    }
    path = *ready;
    return true;
}

// What the game keeps for the player beside the record of solved levels, and the sounds it plays
// for every screen.
struct playerFiles {
    bestMoves best;
    levelPars pars;
    playerSettings settings;
    soundPlayer sounds;
};

// Where a visit of a level leads.
enum class afterLevel {
    browser,    // the browser, after the level's escape or win effect
    nextLevel,  // the result card's choice: the next level, without the browser or the win effect
    sameLevel,  // the result card's choice: this level again, likewise
};

// origin: for a generated level, the Endless pack's folder it was made from, which a win marks
// solved in the browser too; else empty.
afterLevel play(niveau& level, sf::RenderWindow& window, progressKeeper& progress, playerFiles& player,
                const std::string& path, const std::string& origin) {
    auto recordWin = [&] {
        progress.solved(path);
        if (!origin.empty()) progress.solved(origin);
    };
    bestMoves& best = player.best;
    level.screenSeetle(window);
    player.settings.read(std::cerr);  // the browser may have changed them
    best.read(std::cerr);
    player.pars.read(std::cerr);
    levelStart start;
    start.best = best.of(path);
    if (const std::optional<std::string> code = codeOfKeptFolder(path)) start.label = *code;
    levelVisit played(level);
    levelOutcome visit;
    runScreens(window, std::make_unique<levelScreen>(played, player.settings, player.sounds, start, visit));
    // A player who shows the strip follows the counts, so a win shows them on a card first.
    const bool resultCard = visit.won && visit.stripShown;
    if (visit.escaped) level.displayEscapeEffect(window);
    if (visit.won && !resultCard) {
        level.displayWinEffect(window);
        recordWin();
    }
    // The card says what the player's files say, so the win is recorded before it shows.
    if (resultCard) recordWin();
    if (visit.par) {
        best.dropBelowPar(path, *visit.par, std::cerr);
        player.pars.found(path, *visit.par, std::cerr);
    }
    bool newBest = false;
    if (visit.won && setsBest(visit.moves, best.of(path), visit.hintUsed))
        newBest = best.won(path, visit.moves, std::cerr);
    if (!resultCard) return afterLevel::browser;

    resultFacts facts;
    facts.moves = visit.moves;
    facts.par = visit.par;
    facts.best = best.of(path);
    facts.newBest = newBest;
    facts.hintUsed = visit.hintUsed;
    switch (showResultCard(window, facts)) {
    case resultChoice::next: return afterLevel::nextLevel;
    case resultChoice::again: return afterLevel::sameLevel;
    default:
        // As after a win without the card: the effect starts from the board, not from the card.
        played.draw(window);
        level.displayWinEffect(window);
        return afterLevel::browser;
    }
}

}  // namespace

int mainLoop(const std::string& startCode) {
    sf::RenderWindow window;
    progressKeeper progress(std::cerr);
    playerFiles player;
    keepScreenChoice();
    player.sounds.open("sound", std::cerr);
    int packIndex = 0;
    std::string path;
    std::string origin;  // the Endless pack's folder the level being played was made from
    afterLevel after = afterLevel::browser;
    bool quit = false;
    if (!startCode.empty()) {
        // The command line's code is played first, then the game goes on as after any level.
        const levelCode code = *parseLevelCode(startCode);
        const std::string kept = keptFolderOf(code);
        std::ostringstream unread;  // endless folders that cannot be read: said when none makes the code
        const std::optional<std::string> folder = endlessFolderFor(code, unread);
        // A whole kept level plays even when no folder of this tree makes its code: it may be shared.
        const std::optional<std::string> ready = readyEndlessLevel(window, folder, code, std::cerr);
        if (!folder && !ready) {
            std::cerr << unread.str();
            std::error_code ignored;
            if (std::filesystem::exists(std::filesystem::symlink_status(kept, ignored)))
                std::cerr << "orlam: " << kept << ' ' << keptLevelFault(kept) << '\n';
            std::cerr << "orlam: no endless level of the level tree makes codes beginning with " << code.letter << '\n';
            return 1;
        }
        if (ready) {
            path = *ready;
            origin = folder.value_or("");
            after = afterLevel::sameLevel;
        }
    }
    while (!quit) {
        progress.reload();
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
        if (after == afterLevel::browser && !explore(path, window, packIndex, &player.sounds)) {
            quit = true;
            continue;
        }
        if (after != afterLevel::sameLevel) origin.clear();
        if (isEndlessFolder(path)) {
            // A level of the Endless pack: a new level is made and played from where it is kept.
            origin = path;
            const std::optional<std::string> ready = readyFreshEndlessLevel(window, path, std::cerr);
            if (!ready) {
                after = afterLevel::browser;
                continue;
            }
            path = *ready;
        }
        std::unique_ptr<niveau> level = std::make_unique<niveau>();
        if (const std::optional<std::string> code = codeOfKeptFolder(path)) {
            if (!loadKeptLevel(level, window, *parseLevelCode(*code), path, origin)) {
                after = afterLevel::browser;
                continue;
            }
        } else if (!loadLevel(*level, path)) {
            quit = true;
            continue;
        }
        after = play(*level, window, progress, player, path, origin);
    }
    window.close();
    return 0;
}
