#pragma once

#include <string>

// A second cue beside colour: each colour of the blocks that must reach targets has a shape of its
// own, drawn on the block and inside its target outline, so that a player who cannot tell two
// colours apart matches a block to its target by shape. The shapes follow the colours' order.
constexpr int symbolCount = 8;

// The shape's name, for the level makers' guide and the tests: "circle", "square", "triangle",
// "diamond", "cross", "star", "ring", "saltire".
const char* symbolName(int symbol);

// The signed distance, in pixels, from (x, y) to the outline of the symbol centred on (cx, cy),
// `size` pixels across at most: negative inside. A symbol out of range is never inside.
float symbolDistance(int symbol, float x, float y, float cx, float cy, float size);
