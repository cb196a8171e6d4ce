/*
 * Stores a par unless the same one is already kept, then writes the file.
 */
#include "catalogue/levelPars.h"

void levelPars::found(const std::string& levelPath, int par, std::ostream& messages) {
    // An empty optional never equals a number, so a level's first par gets through.
    if (numbers.of(levelPath) == par) return;
    numbers.put(levelPath, par);
    numbers.write(messages, "this par counts until the game ends");
}
