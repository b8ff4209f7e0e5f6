#pragma once

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Golf {

class SimpleAnimation final : public Component {
public:
    // Swings the object out to `to`, reached at half time, and back.
    Routine PlatformMove(Vec3 from, Vec3 to, float duration = 0.5f) {
        for (float time = 0; time < duration; time += Time::deltaTime()) {
            transform().SetPosition(Lerp(from, to, Clamp01(std::sin(time / duration * PI))));
            co_await NextFrame();
        }
    }
};

}  // namespace Golf
