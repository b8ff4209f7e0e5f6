#pragma once

#include <gmock/gmock.h>

#include "engine/core/Math.h"

namespace glm {

template <length_t N>
void PrintTo(const vec<N, float>& vector, std::ostream* out) {
    *out << fmt::format("({})", fmt::join(&vector[0], &vector[0] + N, ", "));
}

}  // namespace glm

namespace Testing {

MATCHER_P2(IsWithin, point, distance, "") {
    return glm::distance(arg, point) <= distance;
}

// Matches a vector no further than `distance` from `point`.
template <class Vector>
auto IsNear(Vector point, float distance = 1e-4f) {
    return IsWithin(point, distance);
}

}  // namespace Testing
