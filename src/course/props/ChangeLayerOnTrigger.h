#pragma once

#include "course/data/GameLayer.h"
#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Golf::World {

// On a trigger at the cup's centre, at ground level. A ball inside is on a layer that the ground does not hold, and
// is drawn towards the centre while it is slow.
class ChangeLayerOnTrigger final : public Component {
public:
    int LayerOnEnter = GameLayer::BALL_IN_HOLE_ID;
    int LayerOnExit = GameLayer::BALL_ID;

    void Awake() override;
    void OnTriggerStay(Collider& other) override;
};

}  // namespace Golf::World
