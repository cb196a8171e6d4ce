#include "paint.h"
#include "pictures.h"

#include <vector>

namespace {

const int width = 32;
const int height = 36;

}  // namespace

// A green tick level with the letters of a 32-pixel level name: text at that size has its
// baseline 32 pixels below the line top, so the tick sits low in its picture.
sf::Image drawSolvedMark() {
    canvas c(width, height);
    const std::vector<vec2> tick = {{6.5f, 22.f}, {13.f, 28.5f}, {26.5f, 12.f}};
    const auto stroke = [&](float grow) {
        return mask::fromShape(width, height, [&, grow](vec2 p) { return sdPolyline(p, tick, 3.4f + grow); });
    };
    const mask body = stroke(0.f);
    c.draw(stroke(1.6f), solid(hexColour(0x0d4a1c)));
    c.draw(body, linearGradient({0.f, 10.f}, hexColour(0x9dff7a), {0.f, 30.f}, hexColour(0x2fbf4a)));
    c.draw(body.minus(body.shifted(0, 1)), solid(hexColour(0xffffff)), 0.45f);
    return c.toImage();
}
