#pragma once

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Engine {
class SpriteRenderer;
}

namespace Golf::World {

// Scrolls a sprite's picture towards its top.
class MoveTexture final : public Component {
public:
    Handle<SpriteRenderer> sprite;
    float speed = 0;  // picture lengths a second

    void Update() override;

private:
    float timer = 0;
};

}  // namespace Golf::World
