/*
 * Keeps the surface size for the run, starting from the defaults; SetSize raises each side to at
 * least 1, so neither is ever zero.
 */
#include "engine/core/Screen.h"

#include <algorithm>

#include "engine/core/PerRun.h"

namespace Engine::Screen {
namespace {

struct Surface {
    int width = DEFAULT_WIDTH;
    int height = DEFAULT_HEIGHT;
};

}  // namespace

int width() {
    return PerRun<Surface>().width;
}

int height() {
    return PerRun<Surface>().height;
}

Vec2 size() {
    return {width(), height()};
}

void SetSize(int width, int height) {
    PerRun<Surface>() = {std::max(width, 1), std::max(height, 1)};
}

}  // namespace Engine::Screen
