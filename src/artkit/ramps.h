#pragma once

// Weights from 0 to 1, for laying one layer over another.

float clamp01(float v);
float smoothStep(float edge0, float edge1, float v);
// Coverage of a pixel centre by a shape at that signed distance (negative inside): half a
// pixel each side of the outline.
float coverage(float signedDistance);
