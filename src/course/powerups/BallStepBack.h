#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace Engine

namespace Golf::World {

// Makes the ball vanish, takes it back to where its last shot began and returns that hit.
class BallStepBack final : public Component {
public:
    Handle<MeshRenderer> ballMesh;
    Handle<GameObject> disappearanceParticle;  // shrinks to nothing while the ball is gone
    Handle<ParticleSystem> particle;

    // From the player's tap until the hit is back.
    bool isUnderWay() const { return pending > 0; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPowerUpUsed(int id);
    void ActivateStepBack();
    // The vanishing without its sound.
    void Test() { StartCoroutine(Vanish()); }
    Routine Vanish();

    int pending = 0;
};

}  // namespace Golf::World
