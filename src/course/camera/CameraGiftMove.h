#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Golf::World {

// Lifts the camera after a rising gift box, and lowers it when the gift has been claimed.
class CameraGiftMove final : public Component {
public:
    float duration = 1;  // seconds

    void CameraMoveUp();
    void CameraMoveDown();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void MoveTo(float height);
    Routine Move(Vec3 end);

    Vec3 home;
    RoutineHandle move;
};

}  // namespace Golf::World
