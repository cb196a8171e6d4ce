#pragma once

#include <string>

#include <SFML/Graphics/RenderWindow.hpp>

// One visit of the level browser on the shared window, on a frame loop of its own and without
// sounds: the game opens the browser as a screen of its one loop (browserVisit); this runs a visit
// alone. True when a level was chosen: `path` then holds its level path. `packIndex` opens the
// visit on that pack and is written back at every exit, so the next visit opens on the same pack.
bool explore(std::string& path, sf::RenderWindow& window, int& packIndex);

// Integer part for x >= 0, integer part minus 1 below 0 (so -1.0 gives -2).
int lowerInt(float x);
float Fabs(float x);
