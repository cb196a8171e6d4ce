#include "shell/mainLoop.h"

#include "browser/explorer.h"
#include "catalogue/bestMoves.h"
#include "catalogue/playerSettings.h"
#include "play/levelHints.h"
#include "play/niveau.h"
#include "shell/progressKeeper.h"
#include "window/centredWindow.h"
#include "window/frameClock.h"
#include "window/framePacer.h"

#include <SFML/Graphics.hpp>
#include <iostream>
#include <string>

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

// What the game keeps for the player beside the record of solved levels.
struct playerFiles {
    bestMoves best;
    playerSettings settings;
};

void play(niveau& level, sf::RenderWindow& window, progressKeeper& progress, playerFiles& player,
          const std::string& path) {
    bestMoves& best = player.best;
    level.screenSeetle(window);
    player.settings.read(std::cerr);  // the browser may have changed them
    best.read(std::cerr);
    level.session.open(best.of(path), level.board());
    level.session.showStrip(player.settings.infoStrip);
    framePacer pacer;
    bool playing = true;
    while (playing) {
        level.step(window);
        if (level.session.stripShown() != player.settings.infoStrip) {
            player.settings.infoStrip = level.session.stripShown();
            player.settings.write(std::cerr);
        }
        level.draw(window);
        pacer.pace();
        if (level.escaped) {
            level.displayEscapeEffect(window);
            playing = false;
        }
        if (level.won) {
            level.displayWinEffect(window);
            playing = false;
            progress.solved(path);
        }
    }
    if (level.session.search().parKnown()) best.dropBelowPar(path, level.session.search().par(), std::cerr);
    if (level.won && !level.session.hintUsed()) best.won(path, level.session.moves(), std::cerr);
}

}  // namespace

int mainLoop() {
    sf::RenderWindow window;
    progressKeeper progress(std::cerr);
    playerFiles player;
    int packIndex = 0;
    bool quit = false;
    while (!quit) {
        progress.reload();
        std::string path;
        if (!explore(path, window, packIndex)) {
            quit = true;
            continue;
        }
        niveau level;
        if (!loadLevel(level, path)) {
            quit = true;
            continue;
        }
        play(level, window, progress, player, path);
    }
    window.close();
    return 0;
}
