#pragma once

#include <span>

#include "engine/core/Math.h"

namespace Engine {

// clang-format off
enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    OutQuart,
    InSine, OutSine, InOutSine,
    InBack, OutBack,
    OutElastic, OutBounce,
};
// clang-format on

// Maps time 0..1 to progress, which begins at 0 and ends at 1 but may overshoot between.
float Evaluate(Ease ease, float t);

// The point at `t` (0..1) of a smooth curve through all the points.
Vec3 PointOnPath(std::span<const Vec3> path, float t);

}  // namespace Engine
