/*
 * Converts vectors between the engine's type and Bullet's, component by component.
 */
#pragma once

#include "engine/core/Math.h"

#include <LinearMath/btVector3.h>

namespace Engine {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

}  // namespace Engine
