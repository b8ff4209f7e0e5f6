#pragma once

#include <vector>

#include "engine/draw2d/Paint.h"

// Outlines of parts of a rectangle, to be filled as a fan of triangles around its middle.
namespace Engine::Fans {

// Closed: the first point comes again at the end.
std::vector<Vec2> Rounded(const Rect& rect, float radius);
// Along the edge, clockwise from twelve o'clock, for that share of a full turn.
std::vector<Vec2> Sweep(const Rect& rect, float share);

}  // namespace Engine::Fans
