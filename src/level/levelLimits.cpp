/*
 * Holds the number conversion and the limits that level reading applies. Each check returns
 * quietly or throws a message meant for the user.
 */
#include "level/levelLimits.h"

#include <climits>
#include <cmath>
#include <string>

// Converting a double outside int's range is undefined, so such values are clamped first. NaN
// fails every comparison and needs its own test. Otherwise the fraction is dropped: -2.7 gives -2.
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

void checkSquare(int x, int y) {
    // llabs works in long long, where even INT_MIN has a positive counterpart.
    if (std::llabs(x) > maxSquareDistance || std::llabs(y) > maxSquareDistance)
        throw std::string("error: a square lies too far from the board");
}

void checkSquarePixels(long long totalPixels) {
    if (totalPixels > maxSquarePixels)
        throw std::string("error: the level has too many squares, or squares too large, to be shown");
}

void checkBoard(int sizex, int sizey, int casex, int casey) {
    checkCellSize(sizex, sizey);
    if (casex < 1 || casey < 1)
        throw std::string("error: the board must be at least one cell wide and high (casex and casey)");
    // Widened before multiplying: 100,000,000 cells of 32 pixels would overflow an int and could
    // slip under the limit.
    if (static_cast<long long>(casex) * sizex > maxBoardPixels ||
        static_cast<long long>(casey) * sizey > maxBoardPixels)
        throw std::string("error: the board is too large for a window (at most 8192 by 8192 pixels)");
}
