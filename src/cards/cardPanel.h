#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Transform.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/System/Vector2.hpp>

#include <algorithm>
#include <cmath>

// What the cards over a screen share (the help card, the card after a win), so that they read as
// one family: the colours, the sizes of their text, and how a card is fitted to the window, which
// dims behind it.
namespace cardLook {

extern const sf::Color shade;  // over the screen behind the card
extern const sf::Color panelFill, panelEdge, ruleColour;
extern const sf::Color titleColour, goldColour, lightColour, greyColour;

constexpr unsigned largestSize = 20, smallestSize = 11;
constexpr float edge = 8;  // free window pixels kept around the panel

}  // namespace cardLook

// Where a card goes on a window of `window` pixels: at the largest text size whose card fits with
// the edge free around it; below the smallest size the whole card shrinks, so that every line
// stays on the window.
struct cardPlace {
    unsigned size = cardLook::smallestSize;
    float scale = 1;
    sf::Transform transform;  // from the card's own pixels to the window's, centred
};

// measure(size) answers the card's layout at that text size: anything with a width and a height.
template <class measureCard>
cardPlace placeCard(sf::Vector2f window, measureCard measure) {
    using namespace cardLook;
    auto sizeAt = [&](unsigned size) {
        const auto layout = measure(size);
        return sf::Vector2f(layout.width, layout.height);
    };
    cardPlace place;
    sf::Vector2f card = sizeAt(smallestSize);
    for (unsigned size = largestSize; size > smallestSize; --size) {
        const sf::Vector2f tried = sizeAt(size);
        if (tried.x <= window.x - 2 * edge && tried.y <= window.y - 2 * edge) {
            place.size = size;
            card = tried;
            break;
        }
    }
    place.scale = std::min({1.f, (window.x - 2 * edge) / card.x, (window.y - 2 * edge) / card.y});
    place.transform.translate(std::round((window.x - card.x * place.scale) / 2),
                              std::round((window.y - card.y * place.scale) / 2));
    place.transform.scale(place.scale, place.scale);
    return place;
}

// Dims the whole window, then draws the card's panel of `card` pixels at its place.
void drawCardPanel(sf::RenderTarget& target, sf::Vector2f window, const cardPlace& place, sf::Vector2f card);

// The screen's logical pixels as a view of their own, on the target's viewport: a card is laid out
// in them over the screen's picture, so that it scales with it. Answers their size; the view it
// replaced is the caller's to put back.
sf::Vector2f cardView(sf::RenderTarget& target);
