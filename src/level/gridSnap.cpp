/*
 * Splits the coordinate into whole cells and a remaining fraction, which decides the rounding.
 */
#include "level/gridSnap.h"

float carreAlignAux(int v, int c) {
    int q = v / c;
    double f = static_cast<double>(v) / c - q;
    if (f > 0.5f) return static_cast<float>((q + 1) * c);
    return static_cast<float>(q * c);
}
