#pragma once
// A coloured triangle through a tiny shader: the first proof that GL ES draws here.

namespace gl {

// Clears to black and draws a triangle of the colour (0..1) covering the lower-left
// half of the viewport. False when the program does not build.
bool drawSmokeTriangle(float r, float g, float b);

} // namespace gl
