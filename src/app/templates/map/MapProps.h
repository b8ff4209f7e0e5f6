#pragma once

#include <span>
#include <string_view>

#include "course/data/TrackSkinType.h"
#include "engine/render/MeshBuilder.h"
#include "foundation/Namespaces.h"

// What stands on the map's islands.
namespace Golf::App::MapProps {

struct Prop {
    void (*draw)(MeshBuilder&);
    float scale;
    // Of the ground that it needs, and how tall it is; both once scaled.
    float radius;
    float height;

    Prop Scaled(float factor) const { return {draw, scale * factor, radius * factor, height * factor}; }
};

// Null for an unknown name.
const Prop* FindLandmark(std::string_view name);
// A kind that is listed twice is twice as common.
std::span<const Prop> Plants(TrackSkinType skin);

}  // namespace Golf::App::MapProps
