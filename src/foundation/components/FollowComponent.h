#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Utilites {

// Keeps its object at a fixed offset from another.
class FollowComponent final : public Component {
public:
    Vec3 offset{0};
    Handle<GameObject> target;

    void Start() override { Update(); }
    void Update() override {
        if (target) transform().SetPosition(target->transform().position() + offset);
    }
};

}  // namespace Utilites
