#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace Engine

namespace Golf::World {

// The pulsing bubble around a ball that crystals cannot stop. It lasts until the shot ends.
class BallShield final : public Component {
public:
    bool isActive = false;
    float speed = 4;           // of the pulse, radians a second
    float scaleSize = 0.003f;  // of the pulse
    Handle<ParticleSystem> particle;
    Handle<MeshRenderer> shieldMesh;

    void ActivateShield();
    // The shield has broken a crystal.
    void ActivateShieldeffect();

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void DeactivateShield();

    Vec3 scale;
    double quietUntil = 0;
};

}  // namespace Golf::World
