#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Engine {
class Animator;
class Rigidbody;
}  // namespace Engine

namespace Golf::World {

// On a springboard's trigger: throws a rolling ball up, on the line that it came in on.
class JumpPlatform final : public Component {
public:
    static constexpr const char* SPRING_TRIGGER = "Spring";
    // Lifts the ball 0.5 and keeps it in the air for 0.65 s, in which it covers 0.43 of its speed.
    static constexpr float LAUNCH_SPEED = 3.7f;
    // A ball slower than this would only come down on the board again.
    static constexpr float MIN_SPEED = 1;

    Handle<Animator> animator;

    void Awake() override;
    void OnTriggerStay(Collider& other) override;

private:
    void TryThrow(Rigidbody& ball);

    bool hasSprung = false;
};

}  // namespace Golf::World
