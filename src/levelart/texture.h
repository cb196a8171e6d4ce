#pragma once

// Patterns and shapes shared by the pictures; all are pure functions of their arguments, so the
// same level always gives the same pixels.

// A repeatable pseudo-random value in [0, 1) for integer coordinates and a seed.
float hashNoise(int x, int y, unsigned seed);
// Smooth value noise in [0, 1) at any point; features are about one unit wide.
float valueNoise(float x, float y, unsigned seed);

// Coverage (0 to 1) of the pattern of pass-through group `group` at a pixel centre: every group
// has a pattern of its own kind (stripes, dots, checks, zigzags, grid, rings), so two blocks of
// one group show the same pattern and blocks of two groups never do.
float groupHatch(int group, float x, float y, float cellSize);
// Coverage of a dash along an outline at a pixel centre; dashes are `period` pixels apart.
float dash(float x, float y, float period);

// Signed distance to a rounded rectangle given by its centre and half sizes.
float roundedRectDistance(float x, float y, float cx, float cy, float halfWidth, float halfHeight, float radius);
// Signed distance to a segment with round ends of the given radius.
float capsuleDistance(float x, float y, float ax, float ay, float bx, float by, float radius);
