/*
 * Keeps the lowest rank for a line; an equal or worse win returns before anything is stored or
 * written.
 */
#include "catalogue/endlessMarks.h"

void endlessMarks::won(const std::string& linePath, int rank, std::ostream& messages) {
    const std::optional<int> kept = numbers.of(linePath);
    if (kept && *kept <= rank) return;
    numbers.put(linePath, rank);
    numbers.write(messages, "this mark counts until the game ends");
}
