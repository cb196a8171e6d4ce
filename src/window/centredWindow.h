#pragma once

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/WindowStyle.hpp>

#include <string>

// Every window of the game is made here: a 32-bit mode with a 24-bit depth and 8-bit stencil
// buffer and no antialiasing, centred on the desktop (rounded toward the top left), black until
// its first frame is shown.
void openCentredWindow(sf::RenderWindow& window, unsigned width, unsigned height, const std::string& title,
                       sf::Uint32 style);

// The style of the browser's and the level's windows.
constexpr sf::Uint32 gameWindowStyle = sf::Style::Titlebar | sf::Style::Resize | sf::Style::Close;
