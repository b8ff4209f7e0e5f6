/*
 * Gathers the walls below its object and passes sizes, skin, meshes and saved placements on to
 * them. Init has to run first, because the other methods work from the list and the slots it
 * fills. The order of the list matters: walls are sized in that order, and saved placements are
 * matched to them by position alone.
 */
#include "course/track/TrackBoundsList.h"

#include "course/data/TrackSkinData.h"
#include "course/track/PartColliders.h"
#include "course/track/PartMeshes.h"
#include "engine/core/Log.h"

namespace Golf::World {

void TrackBoundsList::Init() {
    BoundsList.clear();
    // Hidden walls are collected too, so that SetVisible can find them and show them again. If two
    // walls have the same kind, both enter the list and the later one takes the slot.
    for (TrackBound* wall : gameObject().GetComponentsInChildren<TrackBound>(true)) {
        BoundsList.push_back(wall);
        if (wall->type == TrackBoundType::left) Left = wall;
        if (wall->type == TrackBoundType::right) Right = wall;
        if (wall->type == TrackBoundType::front) Front = wall;
        if (wall->type == TrackBoundType::back) Back = wall;
    }
}

TrackBound* TrackBoundsList::Slot(TrackBoundType side) const {
    switch (side) {
        case TrackBoundType::left: return Left;
        case TrackBoundType::right: return Right;
        case TrackBoundType::front: return Front;
        case TrackBoundType::back: return Back;
        default: return nullptr;
    }
}

bool TrackBoundsList::IsShown(TrackBoundType side) const {
    const TrackBound* wall = Slot(side);
    return wall && wall->gameObject().activeSelf();
}

float TrackBoundsList::ShownWidth(TrackBoundType side) const {
    // The 0 lets front and back walls extend over the space of a missing side wall.
    return IsShown(side) ? Slot(side)->Width() : 0;
}

void TrackBoundsList::SetVisible(TrackBoundType side, bool isVisible) {
    if (TrackBound* wall = Slot(side)) wall->SetVisible(isVisible);
}

void TrackBoundsList::SetSize(const TrackPartData& record) {
    for (TrackBound* wall : BoundsList) {
        if (wall) wall->SetSizeByTrack(record);
    }
}

void TrackBoundsList::SetSize(const TrackPartBase& part) {
    // Front and back walls read only the thickness of the side walls, which sizing leaves alone. A
    // stacked wall reads the new size and position of the one below, so it must come later.
    for (TrackBound* wall : BoundsList) {
        if (wall) wall->SetSizeByTrack(part);
    }
}

void TrackBoundsList::SetSkin(const TrackSkinData& skin) {
    SetMaterial(skin.materialTrackBound);
}

void TrackBoundsList::RebuildShape(const PartLayoutPtr& layout) {
    for (TrackBound* wall : BoundsList) {
        if (wall) wall->RebuildShape(layout);
    }
    // The inner walls belong to no entry of the list, so they get one mesh of their own.
    Show(innerWalls, [layout](MeshBuilder& builder) { PartMeshes::Walls(builder, *layout, PartLayout::INNER_WALLS); });
    if (colliders) PartColliders::BuildWalls(*colliders, *layout);
}

std::vector<TransformStruct> TrackBoundsList::GetData() const {
    std::vector<TransformStruct> placements;
    // An absent wall still takes an entry, or the placements after it would go to the wrong walls.
    for (const TrackBound* wall : BoundsList) placements.push_back(wall ? wall->GetData() : TransformStruct());
    return placements;
}

void TrackBoundsList::SetFromData(const std::vector<TransformStruct>& placements) {
    if (placements.size() != BoundsList.size()) Log::Error("[BoundsList] data.Count != BoundsList.Count");
    // A mismatch is logged, but the common part is still applied: with five placements and four
    // walls, the fifth is ignored.
    for (size_t i = 0; i < std::min(placements.size(), BoundsList.size()); ++i) {
        if (BoundsList[i]) BoundsList[i]->SetData(placements[i]);
    }
}

}  // namespace Golf::World
