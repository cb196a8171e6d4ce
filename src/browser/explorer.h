#pragma once

#include <string>

#include <SFML/Graphics/RenderWindow.hpp>

class soundPlayer;

// One visit of the level browser on the shared window. True when a level was chosen: `path`
// then holds its level path. `packIndex` opens the visit on that pack and is written back at
// every exit, so the next visit opens on the same pack. `sounds`, when given, plays the browser's
// clicks, and M turns it on or off for the whole game.
bool explore(std::string& path, sf::RenderWindow& window, int& packIndex, soundPlayer* sounds = nullptr);

// Integer part for x >= 0, integer part minus 1 below 0 (so -1.0 gives -2).
int lowerInt(float x);
float Fabs(float x);
