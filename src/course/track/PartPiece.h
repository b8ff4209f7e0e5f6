#pragma once

#include <vector>

#include "course/track/PartLayout.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "foundation/Namespaces.h"
#include "foundation/utilities/TransformStruct.h"

namespace Golf {
struct TrackSkinData;
}

namespace Golf::World {

// Shared with the meshes, which are only made when they are first drawn.
using PartLayoutPtr = std::shared_ptr<const PartLayout>;

// From `object`'s frame to that of its ancestor, whatever the placement of the ancestor itself.
Mat4 PlacementIn(const GameObject& ancestor, const GameObject& object);

// What a part's ground, walls, body and trim have in common. A piece's placement is the box that it fills; its meshes
// are drawn at their true size in the part's frame, so that chamfers and curves do not stretch with the box.
class PartPiece : public Component {
public:
    // Those on the object and below it, inactive ones included.
    std::vector<MeshRenderer*> renderers() const { return gameObject().GetComponentsInChildren<MeshRenderer>(true); }
    // The first of them, or null.
    MeshRenderer* renderer() const { return gameObject().GetComponentInChildren<MeshRenderer>(true); }

    // The placement of the first renderer's object, or of its own when it has none.
    TransformStruct GetData() const;
    void SetData(const TransformStruct& placement);

    void SetMaterial(const Material& material);
    void CheckLayer(int layer);

protected:
    // Gives the renderer, if there is one, a mesh that `recipe` draws in the frame of the part above it.
    static void Show(MeshRenderer* target, Mesh::Recipe recipe);

private:
    Transform& storedTransform() const { return renderer() ? renderer()->transform() : transform(); }
};

}  // namespace Golf::World
