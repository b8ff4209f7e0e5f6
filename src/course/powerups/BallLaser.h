#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Engine {
class LineRenderer;
}

namespace Golf::World {

// The aim line that reflects off the walls. Once armed it shows during every aim, until a shot is fired.
class BallLaser final : public Component {
public:
    bool isActive = false;
    Handle<LineRenderer> mLineRenderer;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void ActivateDeactivateLaser(bool state);
    void StartLaser();
    void StopLaser();
    void SetAngleAndLenght(float angle, float power);
    void RedrawLaser();

    float laserLenght = 0;
};

}  // namespace Golf::World
