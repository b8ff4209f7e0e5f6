#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Engine {
class Animator;
}

namespace Golf::World {

// On the collider of a solid obstacle: answers a ball's hit with a knock, a puff and, given an animator, a wobble.
class Bumper final : public Component {
public:
    static constexpr const char* HIT_TRIGGER = "Hit";

    Handle<Animator> animator;

    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace Golf::World
