#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Engine {
class ParticleSystem;
}

namespace Golf::World {

// On a child of the ball: draws the coins within reach towards it until the shot ends.
class BallMagnet final : public Component {
public:
    static constexpr float REACH = 0.8f;

    bool isActive = false;
    Handle<ParticleSystem> particle;

    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void ActivateMagnet();
    void DeactivateMagnet();
};

}  // namespace Golf::World
