#pragma once

#include <string>

// Level files too big to keep in the repository, made when the tests run.

// Elements nested the given number of times.
std::string deeplyNestedLevel(int depth);
// A playable level whose background picture name is the given number of bytes long.
std::string hugeAttributeLevel(std::size_t valueBytes);
// A cell width written with the given number of digits.
std::string hugeNumberLevel(std::size_t digits);
// A playable level of about the given size on one line, mostly elements the loader ignores.
std::string oneLongLineLevel(std::size_t bytes);
// A board element whose width attribute stands the given number of times.
std::string repeatedAttributeLevel(int count);
// One movable block of side × side squares, with a small block right of it and a wall below.
std::string bigBlockLevel(int side);
// Single-square blocks, packed rows × columns; the first row is a push chain.
std::string manyBlocksLevel(int rows, int columns);
// A square with the given number of target cells.
std::string manyTargetsLevel(int targets);
// Bytes that are no text at all before a level.
std::string binaryJunkLevel();
