#pragma once

#include "course/track/PartPiece.h"

namespace Golf::World {

// The body under a part's floor, and the pillars that carry it. Its collider is only for finding overlaps.
class TrackUnderGround : public PartPiece {
public:
    Handle<MeshRenderer> keel;
    Handle<MeshRenderer> pillars;

    void SetSize(const TrackPartBase& part);
    void SetSkin(const TrackSkinData& skin);
    // `pillarFoot` is a height in the part's frame.
    void RebuildShape(const PartLayoutPtr& layout, float pillarFoot);
};

}  // namespace Golf::World
