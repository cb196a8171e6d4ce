#include "window/centredWindow.h"

#include "window/windowIcon.h"

#include <SFML/Window/VideoMode.hpp>

void openCentredWindow(sf::RenderWindow& window, unsigned width, unsigned height, const std::string& title,
                       sf::Uint32 style) {
    window.create(sf::VideoMode(width, height, 32), title, style, sf::ContextSettings(24, 8, 0));
    setGameIcon(window);
    // A new window may show whatever its buffers held before (even a picture of an earlier run)
    // until its first frame: it starts black instead.
    window.clear(sf::Color::Black);
    window.display();
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    const int shownWidth = static_cast<int>(window.getSize().x), shownHeight = static_cast<int>(window.getSize().y);
    window.setPosition(sf::Vector2i(static_cast<int>(desktop.width) / 2 - shownWidth / 2,
                                    static_cast<int>(desktop.height) / 2 - shownHeight / 2));
}
