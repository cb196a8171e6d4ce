#pragma once

#include <SFML/Window/Window.hpp>

// The game's own icon, the 128 x 128 picture of the desktop icons, "img/orlam.png" in the data
// folder, so that task bars and window switchers show it instead of a generic one. Without the
// picture the window simply has no icon. Nothing drawn in the window changes.
void setGameIcon(sf::Window& window);
