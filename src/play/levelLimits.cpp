/*
 * Turns parsed numbers into ints and refuses boards and squares outside the limits, each check
 * throwing a std::string message at the first rule broken and returning silently otherwise.
 */
#include "play/levelLimits.h"

#include "play/niveau.h"

#include <climits>
#include <cmath>
#include <string>

// Casting a double outside int's range is undefined, so NaN becomes 0 and large values stop at the
// limits; 2.9 gives 2 and -2.9 gives -2.
int truncateNumber(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

void checkCellSize(int sizex, int sizey) {
    if (sizex < 1 || sizey < 1)
        throw std::string("error: cells must be at least one pixel wide and high (sizex and sizey)");
    if (sizex > maxBoardPixels || sizey > maxBoardPixels)
        throw std::string("error: the board is too large for a window (at most 8192 by 8192 pixels)");
}

void checkSquare(const carre& square) {
    if (std::llabs(square.x) > maxSquareDistance || std::llabs(square.y) > maxSquareDistance)
        throw std::string("error: a square lies too far from the board");
}

void checkSquarePixels(long long totalPixels) {
    if (totalPixels > maxSquarePixels)
        throw std::string("error: the level has too many squares, or squares too large, to be shown");
}

void checkBoard(const niveau& level) {
    checkCellSize(level.sizex, level.sizey);
    if (level.casex < 1 || level.casey < 1)
        throw std::string("error: the board must be at least one cell wide and high (casex and casey)");
    // Widened before multiplying: 300000 cells of 8000 pixels make 2400000000, which would
    // overflow a 32-bit int and could slip under the limit.
    if (static_cast<long long>(level.casex) * level.sizex > maxBoardPixels ||
        static_cast<long long>(level.casey) * level.sizey > maxBoardPixels)
        throw std::string("error: the board is too large for a window (at most 8192 by 8192 pixels)");
}
