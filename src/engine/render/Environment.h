#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

// The sky and the light of a scene.
struct Environment {
    Color skyTop{0.18f, 0.66f, 0.94f, 1};
    Color skyMiddle{0.5f, 0.86f, 0.97f, 1};
    Color skyBottom{0.85f, 0.98f, 0.95f, 1};
    Color haze{0.45f, 0.74f, 0.95f, 1};
    Color shade{0.7f, 0.73f, 0.9f, 1};  // Multiplies whatever the sun does not reach.
    Color clouds{1, 1, 1, 0.8f};
    std::string cloudSprite{};  // No clouds without one.

    Vec3 sun = SunLeftOf(0);  // the direction towards it
    // The height of the lowest floor. Things melt into the haze from 0.55 below it and are gone 2.5 below it.
    float deckHeight = 0;

    // 53 degrees high, at the left of a view that looks along `yaw`.
    static Vec3 SunLeftOf(float yaw);
    // What the main camera draws with.
    static Environment& current();
};

}  // namespace Engine
