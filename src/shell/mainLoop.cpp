/*
 * Takes the program from the stored screen settings through a splash to the frame loop. The entry
 * point calls the three functions in the order they stand here, since zoom and fullscreen must be
 * chosen before the first window opens.
 */
#include "shell/mainLoop.h"

#include "catalogue/playerSettings.h"
#include "shell/gameFlow.h"
#include "shell/progressKeeper.h"
#include "window/centredWindow.h"
#include "window/frameClock.h"
#include "window/gameScreen.h"
#include "window/screenLoop.h"
#include "window/screenServices.h"

#include <SFML/Graphics.hpp>
#include <iostream>
#include <memory>

void readScreenChoice() {
    playerSettings settings;
    settings.read(std::cerr);
    gameScreen::choose({settings.zoomPercent, settings.fullscreen});
}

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

int mainLoop(const std::string& startCode) {
    sf::RenderWindow window;
    progressKeeper progress(std::cerr);
    screenServices services(std::cerr);
    services.openSounds("sound");
    int status = 0;
    // The flow keeps references to progress, services and status, so they are declared first and
    // live until the loop returns.
    runScreens(window, services, std::make_unique<gameFlow>(startCode, progress, services, status));
    window.close();
    return status;
}
