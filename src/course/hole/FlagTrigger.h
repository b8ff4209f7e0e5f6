#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Engine {
class Animator;
}

namespace Golf::World {

// Lifts the flag out of the way while a ball is near.
class FlagTrigger final : public Component {
public:
    static constexpr const char* IS_UP = "isUp";

    Handle<Animator> animator;  // the object's own unless it is set

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace Golf::World
