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

    void OnEnable() override;
    void OnDisable() override;

private:
    void ActivateStepBack();
    Routine Vanish();
};

}  // namespace Golf::World
