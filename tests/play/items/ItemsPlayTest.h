#pragma once

#include "course/level/LevelController.h"
#include "support/play/LaneTest.h"

namespace Testing {

// Each test course has the one thing that it is about on the lane's middle part, which reaches from z = -1 to -3.
class ItemsPlayTest : public LaneTest {
protected:
    // On a bare lane this power rolls the ball that far, just short of the lane's hole.
    static constexpr float POWER = 0.28f;
    static constexpr float BARE_ROLL = 3.27f;

    ItemsPlayTest() { lane.data.startHits = 9; }

    // Straight ahead; answers how far down the lane the ball then is.
    float Putt(float power = POWER) {
        ShootAndWait(Lane::AHEAD, power);
        return -ball().position().z;
    }
    // A shot that is photographed on its way.
    void PuttAndShow(std::string_view name, float seconds, float power = POWER) {
        Shoot(Lane::AHEAD, power);
        Step(seconds);
        Screenshot(name);
    }
    // Since the last call.
    Json::Array SoundsHeard() { return Look()["sounds"].AsArray(); }
    static const Golf::World::LevelData& sheet() { return level().data(); }
};

}  // namespace Testing
