#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Golf::World {

// On the trigger deep in the cup, from where no ball comes back.
class BallInHole final : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Golf::World
