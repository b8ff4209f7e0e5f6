/*
 * Writes the transforms that place and scale the walls of a part, and asks PartMeshes for their
 * meshes. No sizing works out a thickness: it is read back from a wall's scale and written again,
 * so it must be right beforehand. Left and right walls run along the part's length, and front and
 * back walls fit between them or, when sized from a record, reach across them.
 */
#include "course/track/TrackBound.h"

#include <algorithm>

#include "course/track/PartMeshes.h"
#include "course/track/TrackBoundsList.h"
#include "course/track/TrackPartBase.h"

namespace Golf::World {
namespace {

template <class T>
int IndexIn(const T (&list)[PartLayout::SIDES], const T& value, int first) {
    // `first` shifts the answer: an entry at index 2 with `first` 5 gives 7.
    const T* found = std::ranges::find(list, value);
    return found == std::end(list) ? -1 : first + static_cast<int>(found - list);
}

}  // namespace

bool TrackBound::isThisTransform(const Transform& node) const {
    return std::ranges::any_of(renderers(), [&](MeshRenderer* each) { return &each->transform() == &node; });
}

void TrackBound::SetSizeByTrack(const TrackPartBase& part) {
    float length = part.Length();
    Vec3 shift;
    // With a part 10 wide, a shown left wall 1 thick and a hidden right one, the front wall gets
    // length 9 and moves 0.5 along x.
    if (!IsSide()) {
        const float left = part.bounds->ShownWidth(TrackBoundType::left);
        const float right = part.bounds->ShownWidth(TrackBoundType::right);
        length = part.Width() - left - right;
        shift.x = (left - right) / 2;
    }
    // On a sloping part the foot rises so that the top still ends at BoundHeight: with heights 3
    // and 2 the wall starts at 1 and is 2 high.
    if (part.isUporDown()) shift.y = part.BoundHeight() - part.Height();
    PlaceOnEdge(part.Width(), part.Length(), shift);
    SetSize(Width(), length, part.isUporDown() ? part.Height() : part.BoundHeight());
}

void TrackBound::SetSizeByTrack(const TrackPartData& record) {
    // The qualified name turns off virtual dispatch, so a stacked wall gets the plain formula too.
    TrackBound::SetSizeByTrack(record.width, record.height, record.length, record.boundHeight);
}

void TrackBound::SetSizeByTrack(float trackWidth, float, float trackLength, float borderHeight) {
    PlaceOnEdge(trackWidth, trackLength, {});
    // A front wall 1 thick on a part 10 wide becomes 11 long, which covers the outer halves of
    // side walls centred on the edges.
    SetSize(Width(), IsSide() ? trackLength : trackWidth + Width(), borderHeight);
}

void TrackBound::RebuildShape(const PartLayoutPtr& layout) {
    // A wall that matches no piece of the layout keeps the mesh it has.
    if (piece() < 0) return;
    Show(renderer(), [layout, piece = piece()](MeshBuilder& builder) { PartMeshes::Walls(builder, *layout, piece); });
}

int TrackBound::piece() const {
    return IndexIn(PartLayout::SIDE_TYPES, type, 0);
}

Vec3 TrackBound::GetDirection() const {
    switch (type) {
        case TrackBoundType::left: return Axis::LEFT;
        case TrackBoundType::right: return Axis::RIGHT;
        // The front wall lies towards BACK and the back wall towards FORWARD. A kind with no edge
        // gets zero and stays at the centre, moved only by the offsets.
        case TrackBoundType::front: return Axis::BACK;
        case TrackBoundType::back: return Axis::FORWARD;
        default: return {};
    }
}

void TrackBound::PlaceOnEdge(float trackWidth, float trackLength, Vec3 shift) {
    transform().SetLocalPosition(GetDirection() * ((IsSide() ? trackWidth : trackLength) / 2) + shift + PositionOffset);
}

void TrackBoundCorner::SetSizeByTrack(const TrackPartBase& part) {
    // Corner (1, -1) on a part 10 wide and 20 long gives x 5 and z -10.
    transform().SetLocalPosition(Vec3(Corner.x * part.Width(), 0, Corner.y * part.Length()) / 2.0f + PositionOffset);
    SetSize(Width(), Length(), part.BoundHeight());
}

int TrackBoundCorner::piece() const {
    return IndexIn(PartLayout::CORNER_SIGNS, Corner, PartLayout::FIRST_CORNER);
}

void TrackBoundVertical::SetSizeByTrack(const TrackPartBase& part) {
    SetSizeByTrack(part.Width(), part.Height(), part.Length(), part.BoundHeight());
}

// Only the height comes from the track. The footprint is the lower wall's, so parentAlign must be
// set and already sized.
void TrackBoundVertical::SetSizeByTrack(float, float trackHeight, float, float) {
    const Vec3 rise = Axis::UP * ((parentAlign->Height() + trackHeight) / 2);
    transform().SetLocalPosition(parentAlign->transform().localPosition() + rise + PositionOffset);
    SetSize(parentAlign->Width(), parentAlign->Length(), trackHeight);
}

}  // namespace Golf::World
