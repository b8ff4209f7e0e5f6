/*
 * Moves its particle system to the point of contact and plays it, unless the two bodies met too
 * slowly.
 */
#include "course/ball/BallPuff.h"

#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"

namespace Golf::World {

namespace {

constexpr float LEAST_CLOSING_SPEED = 0.8f;

}  // namespace

void BallPuff::OnCollisionEnter(const Collision& collision) {
    if (collision.closingSpeed < LEAST_CLOSING_SPEED) return;
    particle->transform().SetPosition(collision.point);
    particle->Play();
}

}  // namespace Golf::World
