/*
 * Compares squares in list order, so the same cells listed in another order count as different.
 */
#include "rules/cellLevel.h"

bool sameSquares(const cellLevel& a, const cellLevel& b) {
    if (a.blocks.size() != b.blocks.size()) return false;
    for (std::size_t i = 0; i < a.blocks.size(); ++i)
        if (a.blocks[i].squares != b.blocks[i].squares) return false;
    return true;
}
