/*
 * Turns a yaw into the direction towards the sun, and hands out the Environment that PerRun keeps.
 */
#include "engine/render/Environment.h"

#include "engine/core/PerRun.h"

namespace Engine {

Vec3 Environment::SunLeftOf(float yaw) {
    constexpr float ELEVATION = 53;
    constexpr float BEARING = -105;  // a little behind the viewer
    return Euler(-ELEVATION, yaw + BEARING, 0) * Axis::FORWARD;
}

Environment& Environment::current() {
    return PerRun<Environment>();
}

}  // namespace Engine
