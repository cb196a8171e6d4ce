#pragma once

// Snaps coordinate v to the grid of cell size c (c > 0): the nearest multiple for v >= 0 with an
// exact half going down, and always toward zero for v < 0.
float carreAlignAux(int v, int c);
