#pragma once

// What a level file may ask for. A level is outside input: values that cannot form a playable
// board are refused with a message of the loader's own, thrown like the reader's.

#include <cstddef>

// Largest level file read. The largest level the limits below let through at the usual cell of
// 32 pixels, 65 536 squares, is about 9 MB written one block a square, each with a target; a file
// far beyond that was made by no level maker, and the reader's tree of it would fill hundreds of
// megabytes.
constexpr std::size_t maxLevelFileBytes = 16 * 1024 * 1024;

// Largest board side in pixels: a window of that size can still be created.
constexpr long long maxBoardPixels = 8192;
// Squares must stay this close to the board, so that no coordinate sum can overflow.
constexpr long long maxSquareDistance = 1 << 24;
// Every square holds its own picture of one cell; this bounds their total size in pixels.
constexpr long long maxSquarePixels = 64LL * 1024 * 1024;

// A number of the level file as an integer: truncated toward zero, clamped to the integer range,
// not-a-number read as 0.
int truncateNumber(double value);

void checkCellSize(int sizex, int sizey);
void checkSquare(int x, int y);  // a square's board pixels
void checkSquarePixels(long long totalPixels);
void checkBoard(int sizex, int sizey, int casex, int casey);
