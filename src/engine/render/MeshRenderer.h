#pragma once

#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/pipeline/MeshInstance.h"

namespace Engine {

// Shows a mesh. One that has been still for a moment joins the static batch by itself, and leaves it when its
// placement, mesh or material changes.
class MeshRenderer : public Renderer {
public:
    MeshPtr mesh;
    bool castsShadow = true;

    MeshRenderer() : Renderer(Material::OPAQUE_QUEUE) {}

    void Submit(DrawList& list) override;

private:
    MeshInstance instance;
};

// Makes a child of `parent` that shows `mesh`.
MeshRenderer& AddMesh(GameObject& parent, std::string name, MeshPtr mesh, Vec3 localPosition = {});

}  // namespace Engine
