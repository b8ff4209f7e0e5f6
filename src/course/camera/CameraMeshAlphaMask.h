#pragma once

#include <map>

#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"

namespace Engine {
class MeshRenderer;
}

namespace Golf::World {

class Decoration;

// On the camera's rig: fades the scenery that stands between the camera and the pivot, for as long as it does.
class CameraMeshAlphaMask final : public Component {
public:
    void LateUpdate() override;

private:
    bool IsInTheWay(const Decoration& decoration) const;
    void SetFaded(MeshRenderer& mesh, bool isFaded);

    std::map<int, int> preRenderQueue;  // of the faded meshes, by their object's id
};

}  // namespace Golf::World
