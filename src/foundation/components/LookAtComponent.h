#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Utilites {

// Turns its object towards another, or the way that the camera faces.
class LookAtComponent final : public Component {
public:
    bool LookAtCamera = false;
    Handle<GameObject> target;  // with LookAtCamera, the scene's camera when none is given

    void Start() override;
    void Update() override;
};

}  // namespace Utilites
