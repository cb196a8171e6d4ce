#pragma once

#include <SFML/Graphics/ConvexShape.hpp>
#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Text.hpp>

#include "browser/browserFrame.h"

// The drawing of the player's progress over the browser: medals beside the level names, the
// pack's count under its name, the hovered level's best and par above its preview. The game's
// font has no star, so stars are drawn shapes.
class progressView {
public:
    explicit progressView(const sf::Font& font);

    // The medal of `line` just after its drawn name.
    void drawMedal(sf::RenderWindow& window, const sf::Text& name, const levelLineLook& line, std::uint8_t alpha);
    // The pack's count under its name, the hovered level's best and par.
    void drawLines(sf::RenderWindow& window, const browserFrame& frame);

private:
    sf::ConvexShape star;
    sf::CircleShape hintRing;  // solved, but only with hints: no stars earned
    sf::Text packLine, levelLine;
};
