#pragma once

namespace Golf::World {

// An obstacle's template id is the name of its kind.
enum class ObstacleType {
    FinishHole = 1,
    Rhomb = 2,
    Sphere = 3,
    DirectionalPlatform = 4,
    Spike_1 = 5,
    Spike_2 = 6,
    Spike_3 = 7,
    Teleport = 8,
    Door = 9,
    DoorKey = 10,
    Sand = 11,
    Ice = 12,
    Water = 13,
    JumpPlatform = 14,
    Gate = 15,
};

}  // namespace Golf::World
