/*
 * Decides when a best may change: a win has to beat the number kept, and a best under par is
 * removed. The change is made in memory first and then written to the file.
 */
#include "catalogue/bestMoves.h"

#include <ostream>

void bestMoves::read(std::ostream& messages) { numbers.read(messages); }

bool bestMoves::won(const std::string& levelPath, int moves, std::ostream& messages) {
    const std::optional<int> best = numbers.of(levelPath);
    // A tie is not a new best: with 12 kept, a win in 12 stops here and one in 11 goes on.
    if (best && moves >= *best) return false;
    numbers.put(levelPath, moves);
    numbers.write(messages, "this best counts until the game ends");
    return true;
}

void bestMoves::dropBelowPar(const std::string& levelPath, int par, std::ostream& messages) {
    const std::optional<int> best = numbers.of(levelPath);
    if (!best || *best >= par) return;
    numbers.remove(levelPath);
    messages << "Orlam: the best of " << levelPath << ", " << *best << " moves, is below its par of " << par
             << " and was dropped: it was counted before moves counted every cell of a drag" << std::endl;
    numbers.write(messages, "the dropped best comes back at the next start");
}
