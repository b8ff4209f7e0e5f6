/*
 * Converts between canvas units, world units and pixels, and keeps a per-run list of root
 * canvases. Awake enters a root in that list and then sizes it, while Roots drops the handles of
 * destroyed canvases before it hands out plain pointers.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/PerRun.h"
#include "engine/core/Screen.h"

namespace Engine {
namespace {

struct RootCanvases {
    std::vector<Handle<Canvas>> list;
};

}  // namespace

float Canvas::scaleFactor() {
    // The smaller ratio wins, so the reference area fits on both axes: a 1080 x 2400 screen gives
    // min(1, 1.25) = 1 and a canvas of 1080 x 2400 units.
    const Vec2 fit = Screen::size() / REFERENCE_SIZE;
    return std::min(fit.x, fit.y);
}

Vec2 Canvas::WorldToScreen(Vec3 world) {
    return Vec2(world) * (UNITS_PER_WORLD_UNIT * scaleFactor()) + Screen::size() / 2.f;
}

Vec3 Canvas::ScreenToWorld(Vec2 point) {
    return {(point - Screen::size() / 2.f) / (UNITS_PER_WORLD_UNIT * scaleFactor()), 0};
}

std::vector<Canvas*> Canvas::Roots() {
    auto& list = PerRun<RootCanvases>().list;
    std::erase_if(list, [](const Handle<Canvas>& canvas) { return !canvas; });
    return {list.begin(), list.end()};
}

void Canvas::FitToScreen() {
    if (!isRoot()) return;
    transform().SetLocalScale(1 / UNITS_PER_WORLD_UNIT);
    rectTransform().SetSizeDelta(Screen::size() / scaleFactor());
}

void Canvas::Awake() {
    if (isRoot()) PerRun<RootCanvases>().list.emplace_back(this);
    FitToScreen();
}

bool Canvas::isRoot() const {
    const GameObject* parent = gameObject().parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

}  // namespace Engine
