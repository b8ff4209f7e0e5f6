#include "course/items/obstacles/JumpPlatform.h"

#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/sound/SoundsAndMusicHolder.h"

namespace Golf::World {

// The throw cannot wait for the step's notices: a fast ball would be past the board by then.
void JumpPlatform::Awake() {
    GetComponent<Collider>()->OnCrossed.Add(this, [this](Rigidbody& ball, bool isEntering) {
        if (isEntering) TryThrow(ball);
    });
}

void JumpPlatform::TryThrow(Rigidbody& ball) {
    const Vec3 velocity = ball.velocity();
    if (glm::length(Vec2(velocity.x, velocity.z)) < MIN_SPEED) return;
    ball.Launch(LAUNCH_SPEED);
    hasSprung = true;
}

void JumpPlatform::OnTriggerStay(Collider& other) {
    // A ball that had stopped on the board is thrown when it is struck.
    if (auto* ball = other.GetComponent<Rigidbody>(); ball && !hasSprung && ball->isGrounded()) TryThrow(*ball);
    if (!std::exchange(hasSprung, false)) return;
    if (animator) animator->SetTrigger(SPRING_TRIGGER);
    SoundsAndMusicHolder::instance().PlaySound(SoundIds::dropBall);
}

}  // namespace Golf::World
