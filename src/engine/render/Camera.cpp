/*
 * Keeps the enabled cameras in the order they were enabled, so when the newest one is disabled,
 * the one enabled before it becomes the main camera again.
 */
#include "engine/render/Camera.h"

#include "engine/core/PerRun.h"
#include "engine/core/Screen.h"

namespace Engine {
namespace {

struct Cameras {
    std::vector<Camera*> enabled;
};

}  // namespace

Handle<Camera> Camera::main() {
    const auto& cameras = PerRun<Cameras>().enabled;
    return cameras.empty() ? nullptr : cameras.back();
}

View Camera::view() const {
    return {transform().position(), transform().rotation(), orthographicSize, Screen::size()};
}

void Camera::OnEnable() {
    PerRun<Cameras>().enabled.push_back(this);
}

void Camera::OnDisable() {
    std::erase(PerRun<Cameras>().enabled, this);
}

}  // namespace Engine
