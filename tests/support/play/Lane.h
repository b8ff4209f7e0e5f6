#pragma once

#include "course/data/TrackData.h"

namespace Testing {

// A straight, walled course that leads from the tee at the origin along -z to the hole.
class Lane {
public:
    static constexpr float WIDTH = 1.6f;
    static constexpr float HOLE_Z = -4;
    // Powers that, from the tee and straight ahead, sink the ball or leave it on the way.
    static constexpr float HOLING_POWER = 0.36f;
    static constexpr float TAP_POWER = 0.1f;
    static constexpr float AHEAD = 180;

    explicit Lane(int number);

    // Becomes the test course for one mechanic, tests/fixtures/courses/<name>.json: this lane, furnished.
    void Load(std::string_view name);
    // The first on the middle part.
    Golf::World::ItemOnTrackData& obstacle();

    // Items stand on the middle part, at a point (x, z) of the world.
    Golf::World::ItemOnTrackData& AddPickUp(std::string id, Engine::Vec2 place);
    Golf::World::ItemOnTrackData& AddObstacle(std::string id, Engine::Vec2 place);
    // Takes away the wall on the -x side of the middle part.
    void OpenSide();

    Golf::World::TrackData data;
};

}  // namespace Testing
