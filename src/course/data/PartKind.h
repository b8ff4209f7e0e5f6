#pragma once

#include <array>
#include <span>
#include <string_view>

#include "course/data/TrackPartData.h"
#include "course/data/TrackPartType.h"

namespace Golf::World {

// What a part's template is made from.
struct PartKind {
    static constexpr float WIDTH = 1.2f;  // leaves 1 between the walls
    static constexpr float FLAT_HEIGHT = 0.1f;
    static constexpr float SLOPE_HEIGHT = 0.25f;
    static constexpr float BOUND_HEIGHT = 0.21f;  // 0.11 above the floor

    std::string_view id;
    std::string_view partName;
    TrackPartType type;
    float length;
    std::array<CornerData, 4> corners;  // in a record's order

    // The record of a new part, at the origin.
    TrackPartData NewRecord() const;

    static std::span<const PartKind> all();
    static const PartKind* Find(std::string_view id);
};

}  // namespace Golf::World
