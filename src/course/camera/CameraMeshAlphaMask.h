#pragma once

#include <vector>

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Engine {
class MeshRenderer;
}

namespace Golf::World {

// Fades the scenery that stands between the camera and its pivot, for as long as it does.
class CameraMeshAlphaMask final : public Component {
public:
    Vec3 halfExtents;  // of the watched box, which is centred on the object

    void FixedUpdate() override;

private:
    struct Faded {
        Handle<Collider> collider;
        Handle<MeshRenderer> mesh;
        int preRenderQueue;
    };

    void Fade(Collider& collider);
    static void Restore(const Faded& entry);

    std::vector<Faded> faded;
};

}  // namespace Golf::World
