/*
 * Fits the body under a part to its size and builds the meshes of body, keel and pillars from the
 * shared layout.
 */
#include "course/track/TrackUnderGround.h"

#include "course/data/TrackSkinData.h"
#include "course/track/PartMeshes.h"
#include "course/track/TrackGround.h"
#include "course/track/TrackPartBase.h"

namespace Golf::World {

void TrackUnderGround::SetSize(const TrackPartBase& part) {
    Transform& body = transform();
    // The vertical scale is carried over, as the body's depth does not follow the part's height.
    // SIZE_DELTA makes the body slightly wider and longer than the part.
    body.SetLocalScale(
        {part.Width() + TrackGround::SIZE_DELTA, body.localScale().y, part.Length() + TrackGround::SIZE_DELTA});
    // With an edge line present, the body moves down by that line's height of 0.03.
    if (part.ground && part.ground->renderer_line) {
        body.SetLocalPosition({body.localPosition().x, -TrackGround::GROUND_LINE_HEIGHT, body.localPosition().z});
    }
}

void TrackUnderGround::SetSkin(const TrackSkinData& skin) {
    SetMaterial(skin.materialTrackGround);
    if (keel) keel->material = skin.materialKeel;
    if (pillars) pillars->material = skin.materialPillar;
}

void TrackUnderGround::RebuildShape(const PartLayoutPtr& layout, float pillarFoot) {
    Show(renderer(), [layout](MeshBuilder& builder) { PartMeshes::Body(builder, *layout); });
    Show(keel, [layout](MeshBuilder& builder) { PartMeshes::Keel(builder, *layout); });
    // Captures a copy of `pillarFoot` too, so the builder does not depend on this call's
    // arguments.
    Show(pillars, [=](MeshBuilder& builder) { PartMeshes::Pillars(builder, *layout, pillarFoot); });
}

}  // namespace Golf::World
