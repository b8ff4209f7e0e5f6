#pragma once

#include "course/track/PartPiece.h"

namespace Golf::World {

// One wall of a part. Its scale is (thickness, height, length), and its origin is at the middle of its foot.
class TrackBound : public PartPiece {
public:
    explicit TrackBound(TrackBoundType type) : type(type) {}

    TrackBoundType type;
    Vec3 PositionOffset;

    float Width() const { return transform().localScale().x; }
    float Height() const { return transform().localScale().y; }
    float Length() const { return transform().localScale().z; }
    bool IsSide() const { return type == TrackBoundType::left || type == TrackBoundType::right; }
    bool isThisTransform(const Transform& node) const;

    void SetVisible(bool isVisible) { gameObject().SetActive(isVisible); }
    void SetSize(float width, float length, float height) { transform().SetLocalScale({width, height, length}); }

    // Between the part's other walls.
    virtual void SetSizeByTrack(const TrackPartBase& part);
    // These two ignore the other walls.
    void SetSizeByTrack(const TrackPartData& record);
    virtual void SetSizeByTrack(float trackWidth, float trackHeight, float trackLength, float borderHeight);

    void RebuildShape(const PartLayoutPtr& layout);

private:
    // Which of the layout's wall pieces this is; -1 for none.
    virtual int piece() const;
    Vec3 GetDirection() const;
    void PlaceOnEdge(float trackWidth, float trackLength, Vec3 shift);
};

// A corner of a part: the curve or bevel between two walls, or the post on the inside of a turn.
class TrackBoundCorner : public TrackBound {
public:
    explicit TrackBoundCorner(Vec2 corner) : TrackBound(TrackBoundType::corner), Corner(corner) {}

    Vec2 Corner;  // factors on the half width and the half length

    using TrackBound::SetSizeByTrack;
    void SetSizeByTrack(const TrackPartBase& part) override;

private:
    int piece() const override;
};

// A piece as high as its part, stacked on another wall. It belongs after that wall in the list.
class TrackBoundVertical : public TrackBound {
public:
    explicit TrackBoundVertical(TrackBound* below) : TrackBound(TrackBoundType::vertical), parentAlign(below) {}

    Handle<TrackBound> parentAlign;

    using TrackBound::SetSizeByTrack;
    void SetSizeByTrack(const TrackPartBase& part) override;
    void SetSizeByTrack(float trackWidth, float trackHeight, float trackLength, float borderHeight) override;
};

}  // namespace Golf::World
