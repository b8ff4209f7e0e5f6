#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Engine {
class ParticleSystem;
}

namespace Golf::World {

// Answers each of the ball's harder knocks with a puff.
class BallPuff final : public Component {
public:
    Handle<ParticleSystem> particle;

    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace Golf::World
