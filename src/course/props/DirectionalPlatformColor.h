#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Engine {
class Renderer;
}

namespace Golf::World {

class MoveTexture;

// The strength of a direction pad, and how it shows: as a renderer's colour or, without one, as its arrows' pace.
class DirectionalPlatformColor final : public Component {
public:
    int colorType = 0;  // 0 white, 1 green, 2 red
    Handle<Renderer> rend;
    Handle<MoveTexture> moveTexture;
    Handle<GameObject> upPosition;
    Handle<GameObject> downPosition;
    Handle<GameObject> CenterTriggerAndMask;

    // Stretches the trigger between the pad's two ends.
    void SetCenter();

    void Start() override;
};

}  // namespace Golf::World
