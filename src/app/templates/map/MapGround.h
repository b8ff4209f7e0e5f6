#pragma once

#include "engine/core/Color.h"
#include "engine/render/Outline.h"
#include "foundation/Namespaces.h"

// The map's scenery is a small 3D world, seen along +z from 45 degrees above. The land is at height 0.
namespace Golf::App::MapGround {

inline constexpr float PITCH = 45;
inline constexpr float CANVAS_PER_UNIT = 223;
// A length along the ground away from the viewer, and a height too, shows at this share of its size.
inline constexpr float FORESHORTENING = 0.70711f;

inline constexpr float SEA_LEVEL = -0.5f;
inline constexpr Color SEA = Color::Hex(0x2DB4F2);

// The (x, z) of the land that shows at a point of the page.
inline Vec2 Under(Vec2 pagePoint) {
    return Vec2{pagePoint.x, pagePoint.y / FORESHORTENING} / CANVAS_PER_UNIT;
}

inline Vec3 AtHeight(Vec2 ground, float y = 0) {
    return {ground.x, y, ground.y};
}

bool Contains(const Outline& outline, Vec2 point);
// To the nearest point of the line through `points`.
float DistanceTo(const Outline& points, Vec2 point, bool isClosed);

}  // namespace Golf::App::MapGround
