#include "window/windowIcon.h"

#include <SFML/Graphics/Image.hpp>

#include <fstream>

void setGameIcon(sf::Window& window) {
    // A missing icon is not worth SFML's complaint on standard error at every new window.
    if (!std::ifstream("img/orlam.png")) return;
    sf::Image icon;
    if (!icon.loadFromFile("img/orlam.png")) return;
    window.setIcon(icon.getSize().x, icon.getSize().y, icon.getPixelsPtr());
}
