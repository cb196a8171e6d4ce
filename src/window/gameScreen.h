#pragma once

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>

#include <functional>
#include <string>

// How the player wants every window of the game shown.
struct screenChoice {
    int zoomPercent = 100;  // a window's size against its own (screenFit's zoomPercents)
    bool fullscreen = false;
};

// The game's one window at a time, as the player wants it shown: larger by a zoom, or over the
// whole screen. Every screen draws and reads in its own logical pixels (the size it asked its
// window for): the window's view puts that picture, its shape kept, in the middle of the window,
// with bars where the window's shape differs, and the pointer is read back through the same fit.
// At zoom 100 in a window of its own size, nothing differs from a plain window.
namespace gameScreen {

void choose(const screenChoice& choice);  // before the first window: the player's saved choice
screenChoice chosen();
// Told every choice the player makes with a key, to keep it for the next run.
void onChange(std::function<void(const screenChoice&)> listener);

// Opens the window for a screen of `logical` pixels as chosen, centred on the desktop.
void open(sf::RenderWindow& window, sf::Vector2u logical, const std::string& title, sf::Uint32 style);

// Every event a screen takes from its window goes here first. Answers true for the screen keys
// (F11 for fullscreen, Ctrl+Plus, Ctrl+Minus and Ctrl+0 for the zoom), which it has acted on,
// making the window anew when needed: the screen ignores those.
bool take(sf::RenderWindow& window, const sf::Event& event);

// Once a frame: fits the picture again when the window's size has changed (the window manager
// may resize a window at any time).
void fit(sf::RenderWindow& window);

// The screen's own size: the view's, which a window not opened here keeps at its size when made.
sf::Vector2u logicalSize(const sf::RenderWindow& window);
sf::Vector2i pointer(const sf::RenderWindow& window);  // in logical pixels; off the picture over the bars

// Whether the window may show something else than the screen's last frame for a reason outside
// the screen's own state, since the last ask: a new or refitted window, the focus back (the
// window system keeps no copy of a covered window), a key or a button. The screen then draws
// its frame again.
bool pictureDisturbed();

}  // namespace gameScreen
