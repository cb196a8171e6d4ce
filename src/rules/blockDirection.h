#pragma once

// A block's "direction": the axes it may travel along. Any other number travels both ways.
enum blockDirection : int { anyAxis = 0, horizontalOnly = 1, verticalOnly = 2 };

// The four ways a block can be moved one cell. Every walk over positions tries them in this order,
// and the search stores a move by its way's number: the order decides which of several equally
// short solutions it prints.
constexpr int wayCount = 4;
inline constexpr int wayX[wayCount] = {1, -1, 0, 0};
inline constexpr int wayY[wayCount] = {0, 0, 1, -1};
inline constexpr const char* wayName[wayCount] = {"right", "left", "down", "up"};

// The way of a one-cell step, or -1 when (dx, dy) is none of them.
constexpr int wayOf(int dx, int dy) {
    for (int way = 0; way < wayCount; ++way)
        if (wayX[way] == dx && wayY[way] == dy) return way;
    return -1;
}
