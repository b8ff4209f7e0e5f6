#pragma once

#include "course/items/obstacles/ObstacleBase.h"

namespace Golf {
struct TrackSkinData;
}

namespace Golf::World {

// The cup as an item of the course. Its origin is the middle of the opening, at floor level.
class FinishHole final : public ObstacleBase {
public:
    static constexpr float RADIUS = 0.15f;
    static constexpr float DEPTH = 0.25f;
    // The cup's own rim bears a ball out to here, so it needs that much level floor around it.
    static constexpr float RIM_RADIUS = 0.35f;
    // The objects that show the well's wall and its bottom.
    static constexpr const char* WALL_NAME = "FinishHole_0";
    static constexpr const char* BOTTOM_NAME = "FinishHole_1";

    FinishHole() : ObstacleBase(ObstacleType::FinishHole) {}

    // From the course's records, since the hole is elsewhere until the course has built itself up.
    Vec3 restingPlace() const;

    void CheckLayer(int layer);
    void SetSkin(const TrackSkinData& skin);
};

}  // namespace Golf::World
