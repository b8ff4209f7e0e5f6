/*
 * Passes a renderer's mesh, placement and material to its MeshInstance at every submit, then lists
 * that instance for drawing. A renderer without a mesh adds nothing, so the mesh may be set later.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/pipeline/DrawList.h"

namespace Engine {

void MeshRenderer::Submit(DrawList& list) {
    if (!mesh) return;
    instance.Refresh(mesh, transform().localToWorld(), material, castsShadow);
    list.AddMesh(instance);
}

MeshRenderer& AddMesh(GameObject& parent, std::string name, MeshPtr mesh, Vec3 localPosition) {
    GameObject& child = parent.AddChild(std::move(name));
    child.transform().SetLocalPosition(localPosition);
    auto& renderer = child.AddComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    return renderer;
}

}  // namespace Engine
