/*
 * Dims the window and draws a card's empty panel, and gives the target a view in which cards are
 * laid out from (0, 0).
 */
#include "cards/cardPanel.h"

#include <SFML/Graphics/RectangleShape.hpp>

namespace cardLook {

const sf::Color shade(0, 0, 0, 150);
const sf::Color panelFill(24, 28, 42, 238), panelEdge(118, 138, 190), ruleColour(80, 92, 126);
const sf::Color titleColour(255, 255, 255), goldColour(250, 204, 104), lightColour(228, 230, 238),
    greyColour(150, 154, 172);

}  // namespace cardLook

void drawCardPanel(sf::RenderTarget& target, sf::Vector2f window, const cardPlace& place, sf::Vector2f card) {
    sf::RectangleShape dim(window);
    dim.setFillColor(cardLook::shade);
    target.draw(dim);

    sf::RectangleShape panel(card);
    panel.setFillColor(cardLook::panelFill);
    panel.setOutlineColor(cardLook::panelEdge);
    // A negative thickness draws the edge inwards, so the panel keeps the exact size that
    // placeCard fitted.
    panel.setOutlineThickness(-2);
    target.draw(panel, sf::RenderStates(place.transform));
}

sf::Vector2f cardView(sf::RenderTarget& target) {
    const sf::View screen = target.getView();
    const sf::Vector2f size = screen.getSize();
    sf::View placed(sf::FloatRect(0, 0, size.x, size.y));
    // Without the same viewport, the card would spread over the whole target instead of the
    // screen's own area.
    placed.setViewport(screen.getViewport());
    target.setView(placed);
    return size;
}
