#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

// A closed shape seen from above: a point's x is the world's x, its y the world's z.
using Outline = std::vector<Vec2>;
// A row of points in space.
using Ring = std::vector<Vec3>;

// The shapes made here run counter-clockwise.
namespace Outlines {

// `turn` is the first corner's angle from +x, in degrees.
Outline Circle(float radius, int sides = 28, Vec2 centre = {}, float turn = 0);
Outline Rectangle(Vec2 size);
Outline RoundedRectangle(Vec2 size, float radius, int cornerSegments = 4);
// One point faces +z.
Outline Star(float outerRadius, float innerRadius, int points = 5);

Outline CounterClockwise(Outline outline);
// Moves every edge of a counter-clockwise outline outwards (inwards when negative).
Outline Offset(const Outline& outline, float distance);
// Cuts every corner, `passes` times over. An open line keeps its ends.
Outline Smooth(Outline outline, int passes, bool isClosed = true);
Ring AtHeight(const Outline& outline, float y);
// Counter-clockwise triangles that fill an outline, which may be concave but must not cross itself.
std::vector<std::array<Vec2, 3>> Triangulate(const Outline& outline);

}  // namespace Outlines
}  // namespace Engine
