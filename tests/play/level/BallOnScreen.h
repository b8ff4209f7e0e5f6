#pragma once

#include "engine/core/Math.h"

// Where the ball shows once the camera has come to rest on it, in pixels.
inline constexpr Engine::Vec2 BALL{270, 288};
