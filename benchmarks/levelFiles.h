#pragma once

#include <cstddef>
#include <string>

// The text of a level file of at least the given size, laid out the way the game writes files:
// board, pictures, effects, then blocks of squares with target cells.
std::string levelFileText(std::size_t bytes);
