/*
 * Builds the star from ten points 36 degrees apart, switching between the outer and the inner
 * radius.
 */
#include "cards/starShape.h"

#include <cmath>

sf::ConvexShape starShape(float outer, float inner) {
    constexpr float pi = 3.14159265f;
    sf::ConvexShape shape(10);
    for (std::size_t point = 0; point < 10; ++point) {
        // Minus 90 degrees points up because y grows downwards in SFML.
        const float angle = -pi / 2 + static_cast<float>(point) * pi / 5;
        const float r = point % 2 == 0 ? outer : inner;
        shape.setPoint(point, {r * std::cos(angle), r * std::sin(angle)});
    }
    return shape;
}
