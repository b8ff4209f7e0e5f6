/*
 * Fits a part's floor, edge line, optional filler and joint points to the part's size and to the
 * walls that stand on it. SetSize scales and places these pieces, while RebuildShape makes their
 * meshes and the floor's colliders from a layout. The shown wall widths must be up to date before
 * SetSize runs, because the floor fills only what the walls leave free.
 */
#include "course/track/TrackGround.h"

#include "course/data/TrackSkinData.h"
#include "course/track/PartColliders.h"
#include "course/track/PartMeshes.h"
#include "course/track/TrackBoundsList.h"
#include "course/track/TrackPartBase.h"

namespace Golf::World {

// With a width of 1 and only a left wall of 0.1 shown, the floor is scaled to 0.9 and moved by
// +0.05, so it runs from -0.4 to 0.5. A part without bounds counts as having no walls.
void TrackGround::SetSize(const TrackPartBase& part) {
    const auto wall = [&](TrackBoundType side) { return part.bounds ? part.bounds->ShownWidth(side) : 0; };
    const Vec3 nearWalls{wall(TrackBoundType::left), 0, wall(TrackBoundType::front)};
    const Vec3 farWalls{wall(TrackBoundType::right), 0, wall(TrackBoundType::back)};
    const Vec3 size{part.Width(), part.Height(), part.Length()};
    const Vec3 margin{SIZE_DELTA, 0, SIZE_DELTA};

    Transform& floor = renderer()->transform();
    floor.SetLocalScale(size - nearWalls - farWalls);
    // The box stands on its origin, so lowering it by its own height puts its top at FLOOR_HEIGHT.
    floor.SetLocalPosition((nearWalls - farWalls) / 2.0f + Axis::UP * (TrackPartBase::FLOOR_HEIGHT - size.y));
    // A rising part has its front joint one height up, a falling part its back joint.
    FrontPoint->transform().SetLocalPosition({0, part.type == TrackPartType::LineUp ? size.y : 0, -size.z / 2});
    BackPoint->transform().SetLocalPosition({0, part.type == TrackPartType::LineDown ? size.y : 0, size.z / 2});

    if (renderer_line) {
        const float height = part.isUporDown() ? size.y : GROUND_LINE_HEIGHT;
        renderer_line->transform().SetLocalScale(Vec3(size.x, height, size.z) + margin / 2.0f);
        if (part.isUporDown()) renderer_line->transform().SetLocalPosition(Axis::DOWN * size.y);
    }
    if (renderer_fix && part.isUporDown()) {
        renderer_fix->transform().SetLocalScale(size + margin).SetLocalPosition(Axis::DOWN * GROUND_LINE_HEIGHT);
    }
}

void TrackGround::SetSkin(const TrackSkinData& skin) {
    SetMaterial(skin.materialTrackGroundLine);
    if (renderer_fix) renderer_fix->material = skin.materialTrackGround;
    if (wallShade) wallShade->material = skin.materialWallShade;
    // Slopes are lighter, so that they read as slopes whichever way the sun falls on them.
    if (owningPart().isUporDown()) renderer()->material = skin.materialSlope;
}

// Each builder holds its own share of the layout, which therefore outlives this call for as long
// as a builder is kept.
void TrackGround::RebuildShape(const PartLayoutPtr& layout) {
    Show(renderer(), [layout](MeshBuilder& builder) { PartMeshes::Floor(builder, *layout); });
    Show(renderer_line, [layout](MeshBuilder& builder) { PartMeshes::FloorEdge(builder, *layout); });
    Show(wallShade, [layout](MeshBuilder& builder) { PartMeshes::WallShade(builder, *layout); });
    PartColliders::BuildFloor(renderer()->gameObject(), owningPart().gameObject(), *layout);
}

// Needs a TrackPartBase on this object or above it, since the result is dereferenced at once.
TrackPartBase& TrackGround::owningPart() const {
    return *gameObject().GetComponentInParent<TrackPartBase>();
}

}  // namespace Golf::World
