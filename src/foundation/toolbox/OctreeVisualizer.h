#pragma once

#include "engine/render/Renderer.h"
#include "foundation/toolbox/Octree.h"

namespace HelpUtilities {

// Builds a tree around its own position every frame, and draws it: leaves as green wire cubes, inner nodes as blue
// ones.
class OctreeVisualizer final : public Engine::Renderer {
public:
    Engine::Handle<Engine::GameObject> objectToFind;
    bool UpdateGizmo = false;  // also draws the leaf that holds that object, solid red
    float size = 5;
    int depth = 2;
    Octree<int> tree;

    OctreeVisualizer() : Renderer(Engine::Material::TRANSLUCENT_QUEUE) {}

    // The node that is drawn red, if it IsFound.
    OctreeNode foundNode() const;

    void Update() override { tree = {transform().position(), size, depth}; }
    void Submit(Engine::DrawList& list) override;

private:
    void DrawNode(Engine::DrawList& list, const OctreeNode& node) const;
    void DrawFoundNode(Engine::DrawList& list, const OctreeNode& node) const;
};

}  // namespace HelpUtilities
