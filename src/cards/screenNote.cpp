/*
 * Shows a few words in a small panel at the top of a screen for a limited number of frames. say
 * sets the words and the countdown, tick takes one frame off, and draw does nothing once the
 * countdown is at zero.
 */
#include "cards/screenNote.h"

#include "cards/cardPanel.h"
#include "window/gameFont.h"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>

#include <cmath>

// A new call replaces the words still showing and starts the full count again.
void screenNote::say(const std::string& words) {
    text = words;
    framesLeft = frames;
}

void screenNote::tick() {
    if (framesLeft > 0) --framesLeft;
}

void screenNote::draw(sf::RenderTarget& target) const {
    if (!showing()) return;
    const sf::View before = target.getView();
    const sf::Vector2f screen = cardView(target);
    sf::Text line(text, gameFont(), 16);
    line.setFillColor(cardLook::lightColour);
    const sf::FloatRect bounds = line.getLocalBounds();
    const float padX = 14, padY = 8;
    const sf::Vector2f size(std::round(bounds.width + 2 * padX), std::round(bounds.height + 2 * padY));
    const sf::Vector2f corner(std::round((screen.x - size.x) / 2), 12);
    sf::RectangleShape panel(size);
    panel.setPosition(corner);
    panel.setFillColor(cardLook::panelFill);
    panel.setOutlineColor(cardLook::panelEdge);
    panel.setOutlineThickness(2);
    target.draw(panel);
    // The bounds' own offset is taken off so that the visible letters, not the text's origin, sit
    // inside the padding.
    line.setPosition(std::round(corner.x + padX - bounds.left), std::round(corner.y + padY - bounds.top));
    target.draw(line);
    target.setView(before);
}

std::string soundNote(bool on) { return on ? "Sound on" : "Sound off"; }
