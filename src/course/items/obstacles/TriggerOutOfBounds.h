#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Golf::World {

// On the trigger volume below a course: a ball that falls into it is lost.
class TriggerOutOfBounds final : public Component {
public:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Golf::World
