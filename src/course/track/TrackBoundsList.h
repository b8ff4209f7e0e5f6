#pragma once

#include <vector>

#include "course/track/TrackBound.h"

namespace Golf::World {

// The walls of a part. Its object shares the part's frame.
class TrackBoundsList : public PartPiece {
public:
    std::vector<Handle<TrackBound>> BoundsList;
    Handle<TrackBound> Left;
    Handle<TrackBound> Right;
    Handle<TrackBound> Front;
    Handle<TrackBound> Back;
    Handle<MeshRenderer> innerWalls;
    Handle<GameObject> colliders;

    // Fills the list and the four slots from the walls below the object.
    void Init();

    // Null for an empty slot, and for a kind that has none.
    TrackBound* Slot(TrackBoundType side) const;
    bool IsShown(TrackBoundType side) const;
    bool hasLeft() const { return IsShown(TrackBoundType::left); }
    bool hasRight() const { return IsShown(TrackBoundType::right); }
    bool hasFront() const { return IsShown(TrackBoundType::front); }
    bool hasBack() const { return IsShown(TrackBoundType::back); }
    // The thickness of that wall; 0 while it is hidden.
    float ShownWidth(TrackBoundType side) const;
    void SetVisible(TrackBoundType side, bool isVisible);

    void SetSize(const TrackPartData& record);
    void SetSize(const TrackPartBase& part);
    void SetSkin(const TrackSkinData& skin);
    void RebuildShape(const PartLayoutPtr& layout);

    // One placement for each entry of the list; all zero for an absent wall.
    std::vector<TransformStruct> GetData() const;
    void SetFromData(const std::vector<TransformStruct>& placements);
};

}  // namespace Golf::World
