#pragma once

#include "artkit/canvas.h"
#include "artkit/colour.h"
#include "mask.h"

#include <functional>

// The colour of a paint at a pixel centre; pictures are painted on a canvas through masks:
// `target.draw(someMask, somePaint, opacity)`.
using paint = std::function<rgba(vec2)>;

paint solid(rgba colour);
// Colour ramps along the segment from `from` to `to`, clamped beyond its ends.
paint linearGradient(vec2 from, rgba fromColour, vec2 to, rgba toColour);
paint radialGradient(vec2 centre, float radius, rgba inner, rgba outer);
