#pragma once

// A held block follows the pointer by at most this many one-pixel steps a frame.
constexpr int dragStepsPerFrame = 26;
