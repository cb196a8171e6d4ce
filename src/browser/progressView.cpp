/*
 * Places the progress already worked out in a browserFrame: drawMedal puts a ring or stars to the
 * right of a name's measured bounds, and drawLines writes the two progress texts. The shapes and
 * texts are members reused from draw to draw, so colour, position and string are set afresh before
 * each one is drawn.
 */
#include "browser/progressView.h"

#include "cards/starShape.h"

#include <cmath>

namespace {

const sf::Color gold(255, 200, 40);
const sf::Color hintBlue(120, 180, 255);
const sf::Color caption(210, 210, 210);

sf::Color withAlpha(sf::Color colour, std::uint8_t alpha) {
    colour.a = alpha;
    return colour;
}

// A level line's text is drawn at its y with size 32: this is the middle of its capitals.
constexpr float lineMiddle = 22.f;

}  // namespace

progressView::progressView(const sf::Font& font)
    : star(starShape(8.f, 3.5f)), packLine("", font, 16), levelLine("", font, 18) {
    hintRing.setRadius(6.f);
    // An origin at the radius makes setPosition place the ring's centre.
    hintRing.setOrigin(6.f, 6.f);
    hintRing.setFillColor(sf::Color::Transparent);
    hintRing.setOutlineThickness(2.f);
}

void progressView::drawMedal(sf::RenderWindow& window, const sf::Text& name, const levelLineLook& line,
                             std::uint8_t alpha) {
    const sf::FloatRect bounds = name.getGlobalBounds();
    const float x = bounds.left + bounds.width + 14.f;
    const float y = static_cast<float>(line.y) + lineMiddle;
    if (line.progress == medal::hints) {
        hintRing.setOutlineColor(withAlpha(hintBlue, alpha));
        hintRing.setPosition(x, y);
        window.draw(hintRing);
        return;
    }
    star.setFillColor(withAlpha(gold, alpha));
    // Stars step 18 pixels to the right: three of them stand at x, x + 18 and x + 36. A count of
    // zero draws nothing.
    for (int i = 0; i < starsOf(line.progress); ++i) {
        star.setPosition(x + 18.f * static_cast<float>(i), y);
        window.draw(star);
    }
}

void progressView::drawLines(sf::RenderWindow& window, const browserFrame& frame) {
    const std::size_t shown = static_cast<std::size_t>(frame.shownPack);
    // A negative shownPack becomes a huge size_t in the cast, so this one test rejects it too.
    if (!frame.packProgress.empty() && shown < frame.packs.size()) {
        packLine.setString(frame.packProgress);
        // Centres the text on labelX; the floor keeps the origin on a whole pixel, so a width of
        // 101 gives 50.
        packLine.setOrigin(std::floor(packLine.getLocalBounds().width / 2), 0);
        packLine.setPosition(static_cast<float>(frame.packs[shown].labelX), 236);
        packLine.setFillColor(withAlpha(caption, frame.progressAlpha));
        window.draw(packLine);
    }
    if (!frame.hoveredProgress.empty()) {
        levelLine.setString(frame.hoveredProgress);
        // With its origin at the right edge, the text ends at x = 632 and grows to the left.
        levelLine.setOrigin(std::floor(levelLine.getLocalBounds().width), 0);
        levelLine.setPosition(632, 228);
        levelLine.setFillColor(withAlpha(gold, frame.progressAlpha));
        window.draw(levelLine);
    }
}
