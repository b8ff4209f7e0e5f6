#pragma once

#include "engine/core/Math.h"

// The drawing surface in pixels. Screen points have their origin at the bottom left.
namespace Engine::Screen {

inline constexpr int DEFAULT_WIDTH = 540;
inline constexpr int DEFAULT_HEIGHT = 960;

int width();
int height();
Vec2 size();
void SetSize(int width, int height);

}  // namespace Engine::Screen
