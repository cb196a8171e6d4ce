#pragma once

#include "artkit/canvas.h"

// The browser shows a level's preview in the 320 x 240 quarter below and right of the centre.
constexpr int snapshotWidth = 320;
constexpr int snapshotHeight = 240;

// The board scaled to fit the preview area, aspect kept, in a thin rounded frame with a soft
// glow; transparent around it, so the browser's black shows through.
canvas drawSnapshot(const canvas& board);

// Draws `picture` scaled to fill the box (cut to the box's aspect, centred), clipped to a
// rounded rectangle with the given corner radius.
void drawRoundedPicture(canvas& target, const canvas& picture, float left, float top, float width, float height,
                        float radius, float opacity = 1.f);
