#pragma once

#include "course/track/PartPiece.h"

namespace Golf::World {

// The playing surface of a part. Its object shares the part's frame.
//
// `renderer()` is the floor, and its object also carries the floor's colliders. Its placement is that of a unit box
// standing on its origin which, on a flat part, fills the space between the walls and ends at the floor.
class TrackGround : public PartPiece {
public:
    static constexpr float SIZE_DELTA = 0.002f;
    static constexpr float GROUND_LINE_HEIGHT = 0.03f;

    // Where the neighbours join, FLOOR_HEIGHT below the floor.
    Handle<GameObject> BackPoint;
    Handle<GameObject> FrontPoint;
    Handle<MeshRenderer> renderer_line;  // the floor's edge
    Handle<MeshRenderer> renderer_fix;   // a filler under a slope
    Handle<MeshRenderer> wallShade;

    void SetSize(const TrackPartBase& part);
    void SetSkin(const TrackSkinData& skin);
    void RebuildShape(const PartLayoutPtr& layout);

private:
    TrackPartBase& owningPart() const;
};

}  // namespace Golf::World
